<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>Keo25Mini</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>正在恢复出厂设置</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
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
        <translation>无法正确连接到设备</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>等待设备连接</translation>
    </message>
</context>
</TS>
