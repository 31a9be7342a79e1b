<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>Keo25Mini</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>工場出荷時の設定に復元中</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>設定を保存</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Corvane 1.4.6</source>
        <translation>Corvane 1.4.6</translation>
    </message>
    <message>
        <source>Failed to connect to the device correctly</source>
        <translation>デバイスに正しく接続できませんでした</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>デバイスの接続を待っています</translation>
    </message>
</context>
</TS>
