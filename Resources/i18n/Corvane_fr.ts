<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>Keo25Mini</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>Restauration des réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Enregistrer la config</translation>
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
        <translation>Impossible de se connecter correctement à l&apos;appareil</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>En attente de la connexion d&apos;un appareil</translation>
    </message>
</context>
</TS>
