<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
</context>
<context>
    <name>Keo25Mini</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>Ripristino delle impostazioni di fabbrica in corso</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Salva config</translation>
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
        <translation>Impossibile connettersi correttamente al dispositivo</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>In attesa della connessione di un dispositivo</translation>
    </message>
</context>
</TS>
