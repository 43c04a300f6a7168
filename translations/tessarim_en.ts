<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>tessarim::CMainFrame</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
</context>
<context>
    <name>tessarim::CTessarimView</name>
    <message>
        <source>Auto/Manual 切り替え(&amp;M)	Ctrl+M</source>
        <translation>Switch Auto/&amp;Manual	Ctrl+M</translation>
    </message>
    <message>
        <source>%1(&amp;N)	Ctrl+N</source>
        <comment>the upper button&apos;s face</comment>
        <translation>%1	Ctrl+N</translation>
    </message>
    <message>
        <source>%1(&amp;S)	Ctrl+Enter</source>
        <comment>the lower button&apos;s face</comment>
        <translation>%1	Ctrl+Enter</translation>
    </message>
    <message>
        <source>問題を選ぶ</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>別の問題</source>
        <translation>Next puzzle</translation>
    </message>
    <message>
        <source>画面クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>問題を解く</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>答えを見る</source>
        <translation>Show answer</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Play again</translation>
    </message>
</context>
<context>
    <name>tessarim::HelpDialog</name>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
</context>
</TS>
