<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>tessarim::HelpDialog</name>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
</context>
</TS>
