<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>tessarim::Access</name>
    <message>
        <source>横 和なし（%1 マス）</source>
        <translation>across without a sum, of %1</translation>
    </message>
    <message>
        <source>縦 和なし（%1 マス）</source>
        <translation>down without a sum, of %1</translation>
    </message>
    <message>
        <source>横 %1（%2 マス）</source>
        <translation>across %1 of %2</translation>
    </message>
    <message>
        <source>縦 %1（%2 マス）</source>
        <translation>down %1 of %2</translation>
    </message>
    <message>
        <source>横 %1</source>
        <translation>across %1</translation>
    </message>
    <message>
        <source>縦 %1</source>
        <translation>down %1</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>black</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two sums</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>読めないマス</source>
        <translation>unreadable cell</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>メモ %1</source>
        <translation>notes %1</translation>
    </message>
    <message>
        <source>候補 %1</source>
        <translation>candidates %1</translation>
    </message>
    <message>
        <source>%1、%2と%3</source>
        <comment>a cell, its across and down runs</comment>
        <translation>%1, in %2 and %3</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <comment>a cell and its one run</comment>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>置けません：このマスは空いていません</source>
        <translation>Refused: the cell is not empty</translation>
    </message>
    <message>
        <source>%1 は置けません：%2に %1 がもうあります</source>
        <translation>%1 refused: %2 already has a %1</translation>
    </message>
    <message>
        <source>%1 は置けません：%2の和に合いません</source>
        <translation>%1 refused: it does not fit the sum of %2</translation>
    </message>
    <message>
        <source>ヒントのマス</source>
        <translation>hinted cell</translation>
    </message>
    <message>
        <source>ヒントが名指すマス</source>
        <translation>named by the hint</translation>
    </message>
    <message>
        <source>違う数字</source>
        <translation>wrong digit</translation>
    </message>
    <message>
        <source>置けません</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>%1 列目</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>盤</source>
        <translation>board</translation>
    </message>
    <message>
        <source>Auto と Manual を切り替えます</source>
        <translation>switches between Auto and Manual</translation>
    </message>
    <message>
        <source>Auto/Manual 切り替え（今は Auto）</source>
        <translation>Auto/Manual switch (now Auto)</translation>
    </message>
    <message>
        <source>Auto/Manual 切り替え（今は Manual）</source>
        <translation>Auto/Manual switch (now Manual)</translation>
    </message>
    <message>
        <source>数字のパレット</source>
        <translation>digit palette</translation>
    </message>
    <message>
        <source>和のパレット</source>
        <translation>sum palette</translation>
    </message>
</context>
<context>
    <name>tessarim::BoardSizeDialog</name>
    <message>
        <source>盤の大きさ</source>
        <translation>Board size</translation>
    </message>
    <message>
        <source>横のマス数(&amp;W)：</source>
        <translation>&amp;Width in cells:</translation>
    </message>
    <message>
        <source>縦のマス数(&amp;H)：</source>
        <translation>&amp;Height in cells:</translation>
    </message>
    <message>
        <source>白いマスの数で、どちらも %1 から %2 まで（標準は 9 × 9）。</source>
        <translation>White cells each way, %1 to %2 (the classic board is 9 × 9).</translation>
    </message>
    <message>
        <source>%1 から %2 までの数を入れてください。</source>
        <translation>Enter a number from %1 to %2.</translation>
    </message>
</context>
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
    <message>
        <source>%1&#x3000;%2</source>
        <comment>a puzzle&apos;s label, then its stars</comment>
        <translation>%1   %2</translation>
    </message>
    <message>
        <source>Tessarim 問題集</source>
        <translation>Tessarim puzzle book</translation>
    </message>
    <message>
        <source>%1&#x3000;%2 × %3</source>
        <comment>a page&apos;s heading, then the size of the book&apos;s boards</comment>
        <translation>%1   %2 × %3</translation>
    </message>
</context>
<context>
    <name>tessarim::CAboutDlg</name>
    <message>
        <source>クロスサム・パズル</source>
        <translation>A cross-sum puzzle</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>tessarim::CMainFrame</name>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>問題集を印刷(&amp;B)…</source>
        <translation>Print a Puzzle &amp;Book…</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>問題を読み込む(&amp;O)</source>
        <translation>&amp;Load puzzle...</translation>
    </message>
    <message>
        <source>問題を保存する(&amp;A)</source>
        <translation>Save puzzle &amp;as...</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>印刷ﾌﾟﾚﾋﾞｭｰ(&amp;V)</source>
        <translation>Print pre&amp;view</translation>
    </message>
    <message>
        <source>Tessarimの終了(&amp;X)</source>
        <translation>E&amp;xit Tessarim</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>出題Auto(&amp;A)</source>
        <translation>&amp;Auto set-up</translation>
    </message>
    <message>
        <source>出題Manual(&amp;M)</source>
        <translation>&amp;Manual set-up</translation>
    </message>
    <message>
        <source>操作音あり(&amp;S)</source>
        <translation>&amp;Sounds on</translation>
    </message>
    <message>
        <source>操作音なし(&amp;C)</source>
        <translation>Sounds o&amp;ff</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ(&amp;V)</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>補助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>難易度(&amp;D)</source>
        <translation>&amp;Difficulty</translation>
    </message>
    <message>
        <source>おまかせ</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>ヒント(&amp;T)	H</source>
        <translation>Hin&amp;t	H</translation>
    </message>
    <message>
        <source>答え合わせ(&amp;C)</source>
        <translation>&amp;Check digits</translation>
    </message>
    <message>
        <source>組み合わせを表示(&amp;K)</source>
        <translation>Show c&amp;ombinations</translation>
    </message>
    <message>
        <source>表示倍率(&amp;Z)</source>
        <translation>&amp;Scale</translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>最近使ったファイル(&amp;F)</source>
        <translation>Recent &amp;files</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>自動(&amp;A)</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>日本語(&amp;J)</source>
        <extracomment>Left in Japanese: the language&apos;s own name.</extracomment>
        <translation>日本語(&amp;J)</translation>
    </message>
    <message>
        <source>English(&amp;E)</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>遊び方(&amp;H)	F1</source>
        <translation>&amp;How to play	F1</translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>再実行(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>盤面をコピー(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy board	Ctrl+C</translation>
    </message>
    <message>
        <source>盤面を貼り付け(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste board	Ctrl+V</translation>
    </message>
    <message>
        <source>メモを全て埋める(&amp;F)</source>
        <translation>&amp;Fill all notes</translation>
    </message>
    <message>
        <source>メモを消す(&amp;D)</source>
        <translation>Clear &amp;notes</translation>
    </message>
    <message>
        <source>時間を表示(&amp;J)</source>
        <translation>Show the cloc&amp;k</translation>
    </message>
    <message>
        <source>記録…(&amp;R)</source>
        <translation>&amp;Records…</translation>
    </message>
    <message>
        <source>このウィンドウのゲームを残す(もう一方のゲームと置き換え)(&amp;W)</source>
        <translation>Keep this &amp;window&apos;s game (replacing the other&apos;s)</translation>
    </message>
    <message>
        <source>今日の問題(&amp;Y)	Ctrl+D</source>
        <translation>Puzzle of the Da&amp;y	Ctrl+D</translation>
    </message>
    <message>
        <source>前回のゲームを再開(&amp;G)	Ctrl+R</source>
        <translation>Resume last &amp;game	Ctrl+R</translation>
    </message>
    <message>
        <source>起動時に前回のゲームを再開(&amp;S)</source>
        <translation>Resume the last game at start-&amp;up</translation>
    </message>
    <message>
        <source>この問題を最初から(&amp;A)</source>
        <translation>Start this puzzle &amp;again</translation>
    </message>
    <message>
        <source>一時停止(&amp;P)	P</source>
        <translation>&amp;Pause	P</translation>
    </message>
    <message>
        <source>メモを大きな数字で表示(&amp;M)</source>
        <translation>Large &amp;note digits</translation>
    </message>
    <message>
        <source>カーソルの列に色を付ける(&amp;U)</source>
        <translation>T&amp;int the cursor&apos;s runs</translation>
    </message>
    <message>
        <source>盤の大きさ(&amp;N)</source>
        <translation>Board si&amp;ze</translation>
    </message>
    <message>
        <source>9 × 9(標準)(&amp;9)</source>
        <translation>&amp;9 × 9 (classic)</translation>
    </message>
    <message>
        <source>6 × 6(&amp;6)</source>
        <translation>&amp;6 × 6</translation>
    </message>
    <message>
        <source>8 × 8(&amp;8)</source>
        <translation>&amp;8 × 8</translation>
    </message>
    <message>
        <source>11 × 11(&amp;1)</source>
        <translation>1&amp;1 × 11</translation>
    </message>
    <message>
        <source>13 × 13(&amp;3)</source>
        <translation>1&amp;3 × 13</translation>
    </message>
    <message>
        <source>15 × 15(&amp;5)</source>
        <translation>1&amp;5 × 15</translation>
    </message>
    <message>
        <source>19 × 11(横長)(&amp;W)</source>
        <translation>19 × 11 (&amp;wide)</translation>
    </message>
    <message>
        <source>20 × 20(&amp;2)</source>
        <translation>&amp;20 × 20</translation>
    </message>
    <message>
        <source>その他(&amp;O)…</source>
        <translation>&amp;Other…</translation>
    </message>
</context>
<context>
    <name>tessarim::CTessarimApp</name>
    <message>
        <source>設定ファイル %1 は普通のファイルではないので読みません。
設定は初めのままで、保存されません。</source>
        <translation>The settings file %1 is not a regular file, so it is not read.
The game runs with the default settings and keeps none.</translation>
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
        <translation>&amp;%1	Ctrl+N</translation>
    </message>
    <message>
        <source>%1(&amp;S)	Ctrl+Enter</source>
        <comment>the lower button&apos;s face</comment>
        <translation>&amp;%1	Ctrl+Enter</translation>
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
    <message>
        <source>%1 を開けません。</source>
        <translation>%1 cannot be opened.</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>Cannot write to %1.</translation>
    </message>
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
        <source>%1 は小さな普通のファイルではないため、そのままにしてあります。</source>
        <translation>%1 is not a small regular file, so it is left alone.</translation>
    </message>
    <message>
        <source>%1 を作れません。</source>
        <translation>%1 cannot be created.</translation>
    </message>
    <message>
        <source>%1の問題</source>
        <comment>the puzzle of the day: %1 is the date</comment>
        <translation>Puzzle of %1</translation>
    </message>
    <message>
        <source>一時停止中
クリックかキーで再開</source>
        <translation>Paused
Click or press a key to go on</translation>
    </message>
    <message>
        <source>難易度 星 %1 つ</source>
        <comment>the difficulty as a reader says it</comment>
        <translation>difficulty: %1 of 5 stars</translation>
    </message>
    <message>
        <source>問題を作っています…</source>
        <translation>Making a puzzle…</translation>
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
    <name>tessarim::Hint</name>
    <message>
        <source>このマスの数字が違います。</source>
        <comment>wrong-digit</comment>
        <translation>The digit in this cell is wrong.</translation>
    </message>
    <message>
        <source>このマスのメモには、入るはずの数字がありません。</source>
        <comment>wrong-note</comment>
        <translation>This cell&apos;s notes leave out the digit it needs.</translation>
    </message>
    <message>
        <source>規則でも試行錯誤でも決まりません。このマスは %1 です。</source>
        <comment>unsettled</comment>
        <extracomment>%1 the cell&apos;s digit</extracomment>
        <translation>Neither the rules nor a trial decide. This cell holds %1.</translation>
    </message>
    <message>
        <source>このマスのメモに残っているのは %1 だけです。</source>
        <comment>alone-notes</comment>
        <extracomment>%1 the one digit left in the notes</extracomment>
        <translation>This cell&apos;s notes leave only %1.</translation>
    </message>
    <message>
        <source>%1: 残る 1 マスなので、このマスに入るのは %2 だけです。</source>
        <comment>alone-last-cell</comment>
        <extracomment>%1 the run, %2 the digit of its last empty cell</extracomment>
        <translation>%1: this last cell must be %2.</translation>
    </message>
    <message>
        <source>規則では決まりません。</source>
        <comment>beyond-rules</comment>
        <translation>No rule decides.</translation>
    </message>
    <message>
        <source>このマスに入るのは %1 だけです。</source>
        <comment>only-digit</comment>
        <extracomment>%1 the digit</extracomment>
        <translation>This cell can only hold %1.</translation>
    </message>
    <message>
        <source>%1 が入るのはこのマスだけです。</source>
        <comment>only-cell</comment>
        <extracomment>%1 the digit</extracomment>
        <translation>Only this cell can take %1.</translation>
    </message>
    <message>
        <source>%1、入るのはこのマスだけです。</source>
        <comment>only-cell-joined</comment>
        <extracomment>%1 the reason so far, which ends in &quot;every combination needs the digit&quot;</extracomment>
        <translation>%1, and only this cell can take it.</translation>
    </message>
    <message>
        <source>このマスのメモから %1 を消せます。</source>
        <comment>remove-notes</comment>
        <extracomment>%1 the digits</extracomment>
        <translation>You can remove %1 from this cell&apos;s notes.</translation>
    </message>
    <message>
        <source>このマスに入るのは %1 のどれかです。</source>
        <comment>keep-digits</comment>
        <extracomment>%1 the digits</extracomment>
        <translation>This cell can only hold one of %1.</translation>
    </message>
    <message>
        <source>このマスに %1 は入らず、残るのは %2 です。</source>
        <comment>ruled</comment>
        <extracomment>%1 the digit tried, %2 the digits the cell keeps</extracomment>
        <translation>So this cell is not %1; it keeps %2.</translation>
    </message>
    <message>
        <source>このマスに %1 は入らないので、入るのは %2 だけです。</source>
        <comment>ruled-to-last</comment>
        <extracomment>%1 the digit tried, %2 the one digit left</extracomment>
        <translation>So this cell is not %1 and can only hold %2.</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <comment>join-after-clause</comment>
        <extracomment>%1 a clause with no full stop of its own, %2 what follows it</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>join-after-sentence</comment>
        <extracomment>%1 a whole sentence, %2 what follows it</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 合計 %2 の %3 マス</source>
        <comment>run</comment>
        <extracomment>%1 the arrow (→ across, ↓ down), %2 the run&apos;s sum, %3 its cells</extracomment>
        <translation>%1 %2 in %3 cells</translation>
    </message>
    <message>
        <source>%1 からの %2</source>
        <comment>run-from</comment>
        <extracomment>%1 the run&apos;s first cell, %2 the run; where another run has the same name</extracomment>
        <translation>%2 from %1</translation>
    </message>
    <message>
        <source>%1（%2 は入っている）</source>
        <comment>run-holding</comment>
        <extracomment>%1 the run, %2 the digits already in it</extracomment>
        <translation>%1 (holding %2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>run-short</comment>
        <extracomment>%1 the arrow, %2 the run&apos;s sum: a run in a chain&apos;s step</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>digits-join</comment>
        <extracomment>a list of digits: %1 the digits so far, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 と %2</source>
        <comment>cells-join</comment>
        <extracomment>a list of cells: %1 the cells so far, %2 the next but the last</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 と %2</source>
        <comment>cells-last</comment>
        <extracomment>a list of cells: %1 the cells so far, %2 the last</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 か %2</source>
        <comment>choice-two</comment>
        <extracomment>one of two digits: %1 and %2</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1, %2 のどれか</source>
        <comment>choice-many</comment>
        <extracomment>one of three digits or more: %1 the list of all but the last, %2 the last</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 と %2</source>
        <comment>pair-digits</comment>
        <extracomment>the two digits of a pair, %1 and %2</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>sets-join</comment>
        <extracomment>a list of combinations (&quot;479 56&quot;): %1 those so far, %2 the next</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>range-one</comment>
        <extracomment>a range that is one number, %1</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 以上 %2 以下</source>
        <comment>range-two</comment>
        <extracomment>a range of two numbers in a row, %1 and %2</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 以上 %2 以下</source>
        <comment>range-many</comment>
        <extracomment>a range from %1 to %2</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1: 残る 1 マスは %2</source>
        <comment>fact-last-cell</comment>
        <extracomment>%2 the digit of the run&apos;s last empty cell</extracomment>
        <translation>%1: the last cell must be %2</translation>
    </message>
    <message>
        <source>%1: 残りは %2 だけ</source>
        <comment>fact-rest-only</comment>
        <extracomment>%2 the digits its empty cells take, one combination&apos;s</extracomment>
        <translation>%1: the rest take only %2</translation>
    </message>
    <message>
        <source>%1: 残りは %2 のどれか</source>
        <comment>fact-rest-one-of</comment>
        <extracomment>%2 the digits its empty cells take, each one of them</extracomment>
        <translation>%1: the rest are each one of %2</translation>
    </message>
    <message>
        <source>%1: %2 だけ</source>
        <comment>fact-only</comment>
        <extracomment>%2 the digits of the run&apos;s one combination</extracomment>
        <translation>%1: only %2</translation>
    </message>
    <message>
        <source>%1: %2 のどれか</source>
        <comment>fact-one-of</comment>
        <extracomment>%2 the digits the run&apos;s cells take, each one of them</extracomment>
        <translation>%1: one of %2</translation>
    </message>
    <message>
        <source>%1: %2 には %3 が入るので、ほかのマスには入りません</source>
        <comment>fact-pair</comment>
        <extracomment>%2 the two cells, %3 the two digits</extracomment>
        <translation>%1: %2 hold %3 between them, so no other cell does</translation>
    </message>
    <message>
        <source>%1: もう 1 つの空いているマスは %2なので、このマスは %3です</source>
        <comment>fact-bounds-one</comment>
        <extracomment>%2 the range of the one other empty cell, %3 the range of this cell</extracomment>
        <translation>%1: the other empty cell holds %2, so this cell holds %3</translation>
    </message>
    <message>
        <source>%1: ほかの空いているマスの合計は %2なので、このマスは %3です</source>
        <comment>fact-bounds-many</comment>
        <extracomment>%2 the range of the other empty cells&apos; total, %3 the range of this cell</extracomment>
        <translation>%1: the other empty cells add up to %2, so this cell holds %3</translation>
    </message>
    <message>
        <source>%1: どのマスにも %2 は入らないので、組み合わせは %3 だけ</source>
        <comment>fact-absent-one</comment>
        <extracomment>%2 the digits no cell takes, %3 the one combination left</extracomment>
        <translation>%1: no cell takes %2, so only the combination %3 is left</translation>
    </message>
    <message>
        <source>%1: どのマスにも %2 は入らないので、組み合わせは %3 だけ</source>
        <comment>fact-absent-many</comment>
        <extracomment>%2 the digits no cell takes, %3 the combinations left</extracomment>
        <translation>%1: no cell takes %2, so only the combinations %3 are left</translation>
    </message>
    <message>
        <source>%1: どの組み合わせにも %2 が入り</source>
        <comment>fact-every-combination-needs</comment>
        <extracomment>%2 the digit; the conclusion that only this cell takes it may follow (only-cell-joined)</extracomment>
        <translation>%1: every combination needs %2</translation>
    </message>
    <message>
        <source>このマスのメモに残っているのは %1 だけ</source>
        <comment>fact-notes</comment>
        <extracomment>%1 the digits left in the notes (no run)</extracomment>
        <translation>This cell&apos;s notes leave only %1</translation>
    </message>
    <message>
        <source>%1: %2 マス %3 に入るのは %4 だけなので、ほかのマスにはどれも入りません</source>
        <comment>fact-naked-subset</comment>
        <extracomment>%2 how many cells, %3 the cells, %4 the digits they take</extracomment>
        <translation>%1: the %2 cells %3 take only %4, so no other cell takes any of them</translation>
    </message>
    <message>
        <source>%1: どの組み合わせ（%2）にも %3 が入り、入るのは %4 だけなので、ほかの数字は入りません</source>
        <comment>fact-hidden-subset</comment>
        <extracomment>%2 the combinations, %3 the digits they all need, %4 the cells that take them</extracomment>
        <translation>%1: every combination (%2) needs %3, and only %4 can take them, so they hold nothing else</translation>
    </message>
    <message>
        <source>%1: %2、残る組み合わせは %3 だけ</source>
        <comment>fact-blocked-one</comment>
        <extracomment>%2 why some combinations cannot be placed (the blocked- templates), %3 the one left</extracomment>
        <translation>%1: %2, so only %3 is left</translation>
    </message>
    <message>
        <source>%1: %2、残る組み合わせは %3 だけ</source>
        <comment>fact-blocked-many</comment>
        <extracomment>%2 why some combinations cannot be placed (the blocked- templates), %3 those left</extracomment>
        <translation>%1: %2, so only %3 are left</translation>
    </message>
    <message>
        <source>%1 が入るマスはなく</source>
        <comment>blocked-none</comment>
        <extracomment>%1 digits no cell of the run takes</extracomment>
        <translation>no cell takes %1</translation>
    </message>
    <message>
        <source>%1 が入るのは %2 だけでそのうち 1 つしか入らず</source>
        <comment>blocked-counted-one</comment>
        <extracomment>%1 digits, %2 the one cell that takes them</extracomment>
        <translation>%1 fit only in %2, which holds one of them</translation>
    </message>
    <message>
        <source>%1 が入るのは %2 だけでそのうち %3 つしか入らず</source>
        <comment>blocked-counted-many</comment>
        <extracomment>%1 digits, %2 the cells that take them, %3 how many cells</extracomment>
        <translation>%1 fit only in %2, which hold %3 of them at most</translation>
    </message>
    <message>
        <source>%1 は %2 だけ</source>
        <comment>blocked-fit</comment>
        <extracomment>%1 digits, %2 the cells that take them; more follows</extracomment>
        <translation>%1 fit only in %2</translation>
    </message>
    <message>
        <source>%1 は %2 だけなので</source>
        <comment>blocked-fit-last</comment>
        <extracomment>%1 digits, %2 the cells that take them; the last of the list</extracomment>
        <translation>%1 fit only in %2</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <comment>blocked-join</comment>
        <extracomment>%1 the blocked- parts so far, %2 the next</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2合計になるのはこのマスが %3 のときだけ</source>
        <comment>fact-crossing</comment>
        <extracomment>%2 the other cells (crossing-listed or crossing-unlisted), %3 the digits of this cell</extracomment>
        <translation>%1: %2, the run makes its sum only with %3 in this cell</translation>
    </message>
    <message>
        <source>ほかのマスの数字では、</source>
        <comment>crossing-unlisted</comment>
        <translation>with what the other cells take</translation>
    </message>
    <message>
        <source>ほかの空いているマスは %1 なので、</source>
        <comment>crossing-listed</comment>
        <extracomment>%1 the list of the other cells (crossing-cell)</extracomment>
        <translation>with %1</translation>
    </message>
    <message>
        <source>%1 が %2</source>
        <comment>crossing-cell</comment>
        <extracomment>%1 a cell, %2 its digits</extracomment>
        <translation>%1 taking %2</translation>
    </message>
    <message>
        <source>%1 で、%2</source>
        <comment>crossing-join</comment>
        <extracomment>%1 the cells so far, %2 the next but the last</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 で、%2</source>
        <comment>crossing-last</comment>
        <extracomment>%1 the cells so far, %2 the last</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>囲んだ部分の → の列の合計は %1。↓ の列の合計 %2 は%3</source>
        <comment>region-across</comment>
        <extracomment>%1 the across runs&apos; clues added up, %2 the down runs&apos;, %3 the cells left out or taken in</extracomment>
        <translation>The outlined area&apos;s across runs add up to %1; its down runs, %2,%3</translation>
    </message>
    <message>
        <source>囲んだ部分の ↓ の列の合計は %1。→ の列の合計 %2 は%3</source>
        <comment>region-down</comment>
        <extracomment>%1 the down runs&apos; clues added up, %2 the across runs&apos;, %3 the cells left out or taken in</extracomment>
        <translation>The outlined area&apos;s down runs add up to %1; its across runs, %2,%3</translation>
    </message>
    <message>
        <source>囲みの中の %1 を含みません。%2</source>
        <comment>region-inside</comment>
        <extracomment>%1 the cells inside the area, %2 the equation (region-less-placed or region-so)</extracomment>
        <translation> leave out %1%2</translation>
    </message>
    <message>
        <source>囲みの中の %1 を含まず、囲みの外の %2 を含みます。%3</source>
        <comment>region-inside-outside</comment>
        <extracomment>%1 the cells inside, %2 those outside, %3 the equation</extracomment>
        <translation> leave out %1 and take in %2%3</translation>
    </message>
    <message>
        <source>囲みの外の %1 を含みます。%2</source>
        <comment>region-outside</comment>
        <extracomment>%1 the cells outside the area, %2 the equation</extracomment>
        <translation> take in %1%2</translation>
    </message>
    <message>
        <source>入っている数字を引くと、%1</source>
        <comment>region-less-placed</comment>
        <extracomment>%1 the equation over the empty cells, the placed digits taken off</extracomment>
        <translation>. Less the placed digits, %1</translation>
    </message>
    <message>
        <source>なので、%1</source>
        <comment>region-so</comment>
        <extracomment>%1 the equation over the cells</extracomment>
        <translation>. So %1</translation>
    </message>
    <message>
        <source>このマスを %1 とすると、%2</source>
        <comment>chain-try</comment>
        <extracomment>%1 the digit tried, %2 its steps and end</extracomment>
        <translation>Try %1 in this cell: then %2</translation>
    </message>
    <message>
        <source>%1 は %2</source>
        <comment>chain-step</comment>
        <extracomment>%1 a cell, %2 what it is left (choice-)</extracomment>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>%1 で %2 は %3</source>
        <comment>chain-step-run</comment>
        <extracomment>%1 the run that forces it (run-short), %2 a cell, %3 what it is left</extracomment>
        <translation>%2 is %3 by %1</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <comment>chain-then</comment>
        <extracomment>%1 a step, %2 the steps after it and the end</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 となり、%2</source>
        <comment>chain-last</comment>
        <extracomment>%1 the last step, ending in a digit, %2 the end</extracomment>
        <translation>%1; and %2</translation>
    </message>
    <message>
        <source>%1となり、%2</source>
        <comment>chain-last-one-of</comment>
        <extracomment>%1 the last step, ending in one of three digits or more, %2 the end</extracomment>
        <translation>%1; and %2</translation>
    </message>
    <message>
        <source>さらに %1 手進むと、%2</source>
        <comment>chain-omitted-one</comment>
        <extracomment>%1 one step left out, %2 the end</extracomment>
        <translation>%1 more step follows; and %2</translation>
    </message>
    <message>
        <source>さらに %1 手進むと、%2</source>
        <comment>chain-omitted-many</comment>
        <extracomment>%1 how many steps are left out, %2 the end</extracomment>
        <translation>%1 more steps follow; and %2</translation>
    </message>
    <message>
        <source>%1が合計になりません。</source>
        <comment>chain-end</comment>
        <extracomment>%1 the run that cannot make its sum</extracomment>
        <translation>%1 cannot make its sum.</translation>
    </message>
    <message>
        <source>このマスを %1 とします。</source>
        <comment>step-try</comment>
        <extracomment>%1 the digit tried</extracomment>
        <translation>Try %1 in this cell.</translation>
    </message>
    <message>
        <source>%1 で %2 は %3。</source>
        <comment>step-run</comment>
        <extracomment>%1 the run (run-short), %2 the cell, %3 the digits it is left (step-choice)</extracomment>
        <translation>%1 leaves %2 %3.</translation>
    </message>
    <message>
        <source>%1, %2 のどれか</source>
        <comment>step-choice</comment>
        <extracomment>one of two digits or more: %1 the list of all but the last, %2 the last</extracomment>
        <translation>%1 or %2</translation>
    </message>
</context>
<context>
    <name>tessarim::Messages</name>
    <message>
        <source>盤面を貼り付けられません。
%1</source>
        <translation>The board cannot be pasted.
%1</translation>
    </message>
    <message>
        <source>問題を保存できませんでした。</source>
        <translation>The puzzle could not be saved.</translation>
    </message>
    <message>
        <source>%1
前にあったファイルはそのまま残っています。</source>
        <translation>%1
The file that was there before is left as it was.</translation>
    </message>
    <message>
        <source>%1
ファイルは作られていません。</source>
        <translation>%1
No file was made.</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>The puzzle could not be printed.</translation>
    </message>
    <message>
        <source>盤の行がありません。盤は %1 行です。</source>
        <translation>The text holds no board. A board has %1 lines.</translation>
    </message>
    <message>
        <source>盤は %1 行ですが、%2 行あります。</source>
        <translation>A board has %1 lines, but the text has %2.</translation>
    </message>
    <message>
        <source>%1 行目にはマスが %2 個あります。盤の行は %3 マスです。</source>
        <translation>Line %1: a board line has %3 cells, not %2.</translation>
    </message>
    <message>
        <source>%1 行目の %2 番目「%3」はマスの書き方ではありません。</source>
        <translation>Line %1, item %2: “%3” is not a cell.</translation>
    </message>
    <message>
        <source>%1 行目の %2 番目「%3」の縦の合計 %4 は使えません。合計は %5 から %6 までです。</source>
        <translation>Line %1, item %2 (“%3”): the down sum %4 cannot be used. Sums run from %5 to %6.</translation>
    </message>
    <message>
        <source>%1 行目の %2 番目「%3」の横の合計 %4 は使えません。合計は %5 から %6 までです。</source>
        <translation>Line %1, item %2 (“%3”): the across sum %4 cannot be used. Sums run from %5 to %6.</translation>
    </message>
    <message>
        <source>%1 行目の %2 番目「%3」は黒いマスにしてください。一番上の行と左端の列は黒いマスです。</source>
        <translation>Line %1, item %2 (“%3”) must be a black cell: the top row and the left column are black.</translation>
    </message>
    <message>
        <source>盤は %1 行から %2 行までですが、%3 行あります。</source>
        <translation>A board has %1 to %2 lines, but the text has %3.</translation>
    </message>
    <message>
        <source>%1 行目にはマスが %2 個あります。盤の行は %3 から %4 マスです。</source>
        <translation>Line %1: a board line has %3 to %4 cells, not %2.</translation>
    </message>
</context>
<context>
    <name>tessarim::Panel</name>
    <message>
        <source>全部の数字が正しく入っています。</source>
        <translation>Every digit is in, and every one is right.</translation>
    </message>
    <message>
        <source>この問題は答えが一つに決まらないので、ヒントを出せません。</source>
        <translation>This puzzle has no single answer, so there is no hint to give.</translation>
    </message>
    <message>
        <source>この問題は答えが一つに決まらないので、確かめられません。</source>
        <translation>This puzzle has no single answer, so the digits cannot be checked.</translation>
    </message>
    <message>
        <source>まだ数字が入っていません。</source>
        <translation>No digits entered yet.</translation>
    </message>
    <message>
        <source>全部正しく入っています。</source>
        <translation>All done, and all right.</translation>
    </message>
    <message>
        <source>今のところ全部正しいです。</source>
        <translation>All right so far.</translation>
    </message>
    <message numerus="yes">
        <source>違う数字が %n 個あります。</source>
        <comment>the number of wrong digits</comment>
        <translation>
            <numerusform>%n digit is wrong.</numerusform>
            <numerusform>%n digits are wrong.</numerusform>
        </translation>
    </message>
    <message>
        <source>ja</source>
        <comment>the language of the hints&apos; reasons: ja or en</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>正しい問題ではありません。数字を入れるマスがありません。</source>
        <translation>Not a proper puzzle: there is no cell to fill in.</translation>
    </message>
    <message>
        <source>正しい問題ではありません。%1 の列に合計がありません。</source>
        <translation>Not a proper puzzle: the run %1 has no sum.</translation>
    </message>
    <message>
        <source>正しい問題ではありません。%1 の %2 マスでは合計 %3 を作れません。</source>
        <translation>Not a proper puzzle: the %2 cells of the run %1 cannot make the sum %3.</translation>
    </message>
    <message>
        <source>正しい問題ではありません。%1 の合計 %2 の先に白いマスがありません。</source>
        <translation>Not a proper puzzle: the sum %2 of %1 has no white cell after it.</translation>
    </message>
    <message>
        <source>正しい問題ではありません。合計どうしが矛盾していて、答えがありません。</source>
        <translation>Not a proper puzzle: its sums contradict each other, so it has no answer.</translation>
    </message>
    <message>
        <source>正しい問題ではありません。答えが一つに決まりません。</source>
        <translation>Not a proper puzzle: it has more than one answer.</translation>
    </message>
    <message>
        <source>正しい問題ではありません。横の合計は全部で %1、縦の合計は全部で %2 で、合いません。</source>
        <translation>Not a proper puzzle: the across sums add up to %1 and the down sums to %2; they must be equal.</translation>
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
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>その他…</source>
        <translation>Other…</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>この大きさの問題は作れません。</source>
        <translation>No puzzle can be made at this size.</translation>
    </message>
    <message>
        <source>盤の大きさ</source>
        <translation>Board size</translation>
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
    <message>
        <source>前回のゲームを残すためのロックファイルが使えません。
このウィンドウのゲームは次の起動に残りません。</source>
        <translation>The lock file that keeps the last game cannot be used.
The game of this window will not be kept for the next start.</translation>
    </message>
    <message>
        <source>データファイル (*.sm2 *.sum)</source>
        <translation>Data Files (*.sm2 *.sum)</translation>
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
        <source>ゲーム</source>
        <translation>Game</translation>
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
    <message>
        <source>記録が長すぎるため、新しい部分だけを読みました。</source>
        <translation>The records are too long; only their newest part was read.</translation>
    </message>
    <message>
        <source>ヒント、答え合わせ、組み合わせの表示のどれかを使ったゲームと、答えを見たあとのゲームは「補助なし」に数えず、「最高」にもなりません。</source>
        <translation>A game in which you used a hint, a check of your digits or the combinations, or which you played after seeing its answer, does not count as without help and never makes the best time.</translation>
    </message>
    <message>
        <source>解いた時間（まだ記録がありません）</source>
        <translation>Solving times (no games yet)</translation>
    </message>
    <message>
        <source>時間（分:秒）</source>
        <translation>Time (m:ss)</translation>
    </message>
    <message>
        <source>盤の大きさ</source>
        <translation>Board size</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
</context>
<context>
    <name>tessarim::StatusLine</name>
    <message>
        <source>問題が成立していません</source>
        <translation>Not a valid puzzle</translation>
    </message>
    <message>
        <source>この問題は解けません</source>
        <translation>No answer found</translation>
    </message>
    <message>
        <source>正解はこれ</source>
        <translation>The answer</translation>
    </message>
    <message>
        <source>おめでとう！</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>問題が読めません</source>
        <translation>Cannot read it</translation>
    </message>
    <message>
        <source>問題に別解があります．</source>
        <translation>Many answers.</translation>
    </message>
    <message>
        <source>問題作成中！</source>
        <translation>Making one...</translation>
    </message>
    <message>
        <source>もう一度やり直して下さい</source>
        <translation>Please try again.</translation>
    </message>
    <message>
        <source>難易度＝</source>
        <translation>Level:</translation>
    </message>
</context>
</TS>
