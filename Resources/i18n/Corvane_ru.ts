<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
</context>
<context>
    <name>Keo25Mini</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>Восстановление заводских настроек</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Сохранить конфиг.</translation>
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
        <translation>Не удалось правильно подключиться к устройству</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>Ожидание подключения устройства</translation>
    </message>
</context>
</TS>
