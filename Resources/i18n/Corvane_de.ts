<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>Keo25Mini</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>Werkseinstellungen werden wiederhergestellt</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Konfiguration speichern</translation>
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
        <translation>Verbindung mit dem Gerät konnte nicht ordnungsgemäß hergestellt werden</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>Warten auf Geräteverbindung</translation>
    </message>
</context>
</TS>
