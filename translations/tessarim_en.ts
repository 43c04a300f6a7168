<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>tessarim::BookLayout</name>
    <message>
        <source>%1年%2月%3日</source>
        <translation>%1/%2/%3</translation>
    </message>
    <message>
        <source>シード %1</source>
        <translation>seed %1</translation>
    </message>
    <message>
        <source>第%1問&#x3000;%2</source>
        <translation>No. %1   %2</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Solutions</translation>
    </message>
</context>
<context>
    <name>tessarim::CMainFrame</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>今日の問題(&amp;D)	Ctrl+D</source>
        <translation>Puzzle of the &amp;Day	Ctrl+D</translation>
    </message>
    <message>
        <source>問題集を印刷(&amp;B)…</source>
        <translation>Print a Puzzle &amp;Book…</translation>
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
    <message>
        <source>%1年%2月%3日の問題</source>
        <translation>Puzzle of %1/%2/%3</translation>
    </message>
    <message>
        <source>Tessarim 問題集</source>
        <translation>Tessarim puzzle book</translation>
    </message>
    <message>
        <source>問題集 - Tessarim</source>
        <translation>Puzzle book - Tessarim</translation>
    </message>
    <message>
        <source>プリンタを使えません。</source>
        <translation>The printer cannot be used.</translation>
    </message>
    <message>
        <source>印刷を続けられません。</source>
        <translation>Printing cannot go on.</translation>
    </message>
    <message>
        <source>PDFに保存…</source>
        <translation>Save as PDF…</translation>
    </message>
</context>
<context>
    <name>tessarim::HelpDialog</name>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
</context>
<context>
    <name>tessarim::QtPuzzleFileDialogs</name>
    <message>
        <source>前回のゲームは別のウィンドウが残しています。
このウィンドウのゲームは次の起動に残りません。</source>
        <translation>Another window keeps the last game.
The game of this window will not be kept for the next start.</translation>
    </message>
</context>
<context>
    <name>tessarim::QtBookDialogs</name>
    <message>
        <source>おまかせ</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>問題を作っています…</source>
        <translation>Making the puzzles…</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>問題集 - Tessarim</source>
        <translation>Puzzle book - Tessarim</translation>
    </message>
    <message>
        <source>止めています…</source>
        <translation>Stopping…</translation>
    </message>
    <message>
        <source>問題集を印刷</source>
        <translation>Print a Puzzle Book</translation>
    </message>
    <message>
        <source>答えを付ける</source>
        <translation>With the solutions</translation>
    </message>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>問題の数</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>難易度</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>1ページの問題</source>
        <translation>Puzzles per page</translation>
    </message>
    <message>
        <source>問題を作れませんでした。もう一度お試しください。</source>
        <translation>The puzzles could not be made. Please try again.</translation>
    </message>
    <message>
        <source>PDFに保存</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>問題集.pdf</source>
        <translation>puzzle-book.pdf</translation>
    </message>
    <message>
        <source>問題集を作れませんでした。</source>
        <translation>The puzzle book could not be made.</translation>
    </message>
</context>
</TS>
