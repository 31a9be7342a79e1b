<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>Keo25Mini</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>Restaurando los ajustes de fábrica</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Guardar configuración</translation>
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
        <translation>No se pudo conectar correctamente con el dispositivo</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>Esperando la conexión de un dispositivo</translation>
    </message>
</context>
</TS>
