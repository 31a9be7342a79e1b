<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>Restaurando as configurações de fábrica</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Salvar config</translation>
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
        <translation>Não foi possível conectar corretamente ao dispositivo</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>Aguardando a conexão de um dispositivo</translation>
    </message>
</context>
</TS>
