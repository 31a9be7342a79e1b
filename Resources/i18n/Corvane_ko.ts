<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>Keo25Mini</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>공장 설정 복원 중</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>구성 저장</translation>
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
        <translation>장치에 올바르게 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>장치 연결을 기다리는 중</translation>
    </message>
</context>
</TS>
