<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>tessarim::CMainFrame</name>
    <message>
        <source>時間を表示(&amp;J)</source>
        <translation>Show the &amp;Clock</translation>
    </message>
    <message>
        <source>記録…(&amp;R)</source>
        <translation>&amp;Records…</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
</context>
<context>
    <name>tessarim::CTessarimView</name>
    <message>
        <source>%1 停止中</source>
        <translation>%1 paused</translation>
    </message>
    <message>
        <source>この記録は保存できませんでした。</source>
        <translation>This record could not be saved.</translation>
    </message>
    <message>
        <source>新記録！
%1 %2</source>
        <translation>New best!
%1 %2</translation>
    </message>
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
    <name>tessarim::RecordsDialog</name>
    <message>
        <source>星なし</source>
        <translation>Unrated</translation>
    </message>
    <message>
        <source>記録をCSVで書き出す</source>
        <translation>Export the Records as CSV</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>これまでの記録をすべて消去しますか？
消去した記録は元に戻せません。</source>
        <translation>Clear every record so far?
Cleared records cannot be brought back.</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>難易度</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>完了</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>補助なし</source>
        <translation>Without help</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>中央値</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>直近10回</source>
        <translation>Last ten</translation>
    </message>
    <message>
        <source>最高は補助を使わなかったゲームの最短の時間、直近10回は古い順です。</source>
        <translation>Best is the shortest time of the games without help; the last ten are oldest first.</translation>
    </message>
    <message>
        <source>解いた時間</source>
        <translation>Solving times</translation>
    </message>
    <message>
        <source>CSVで書き出す…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>記録を消去…</source>
        <translation>Clear…</translation>
    </message>
    <message>
        <source>記録を読めません: %1</source>
        <translation>The records cannot be read: %1</translation>
    </message>
    <message numerus="yes">
        <source>壊れた行を %n 行読み飛ばしました。</source>
        <translation>
            <numerusform>Skipped %n damaged line.</numerusform>
            <numerusform>Skipped %n damaged lines.</numerusform>
        </translation>
    </message>
    <message>
        <source>記録が長すぎるため、初めの部分だけを読みました。</source>
        <translation>The records are too long; only their first part was read.</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>時間（秒）</source>
        <translation>Time (seconds)</translation>
    </message>
    <message>
        <source>記録を書き出せませんでした。
%1</source>
        <translation>The records could not be exported.
%1</translation>
    </message>
    <message>
        <source>記録を消去できませんでした。
%1</source>
        <translation>The records could not be cleared.
%1</translation>
    </message>
</context>
</TS>
