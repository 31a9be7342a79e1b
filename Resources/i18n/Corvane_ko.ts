<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Alert</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>BaseProductView</name>
    <message>
        <source>Exporting configuration</source>
        <translation>구성 내보내기</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>구성 가져오기</translation>
    </message>
    <message>
        <source>Export successfully!</source>
        <translation>내보내기 성공!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>내보내기 실패!</translation>
    </message>
    <message>
        <source>Import successfully!</source>
        <translation>가져오기 성공!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>가져오기 실패!</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>파일 형식 오류!</translation>
    </message>
    <message>
        <source>Recovery failure! Configuration file loss</source>
        <translation>복원 실패! 구성 파일이 없습니다</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>복원 실패!</translation>
    </message>
    <message>
        <source>Failed to send data!</source>
        <translation>데이터 전송 실패!</translation>
    </message>
    <message>
        <source>save successfully!</source>
        <translation>저장되었습니다!</translation>
    </message>
    <message>
        <source>Fail to save!</source>
        <translation>저장 실패!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>오류!</translation>
    </message>
    <message>
        <source>The device could not be read. The editors stay disabled until it answers; the editor keeps trying.</source>
        <translation>장치를 읽을 수 없습니다. 장치가 응답할 때까지 편집기는 비활성화되며, 계속 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Revert to factory Settings?</source>
        <translation>공장 설정으로 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Successful recovery. Click [Save All Config] to make it persistent</source>
        <translation>복원되었습니다. 영구 적용하려면 [저장]을 클릭하십시오</translation>
    </message>
</context>
<context>
    <name>ChangePadData</name>
    <message>
        <source>PAD_ADJUST</source>
        <translation>PAD_ADJUST</translation>
    </message>
    <message>
        <source>Due to environmental factors, the factory-calibrated PAD parameters may not be suitable 
for all situations. If calibration is required, please select different  parameters
until  proper operation is achieved.</source>
        <translation>환경 요인으로 인해 공장에서 보정된 PAD 매개변수가 모든 상황에 적합하지 않을 수 있습니다.
보정이 필요하면 올바르게 동작할 때까지
다른 매개변수를 선택하십시오.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>데이터 쓰기에 실패했습니다 !</translation>
    </message>
</context>
<context>
    <name>ColorSelect</name>
    <message>
        <source>Color selection</source>
        <translation>색상 선택</translation>
    </message>
</context>
<context>
    <name>DrumDialog</name>
    <message>
        <source>MidiKeyboard</source>
        <translation>MidiKeyboard</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>게이트</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>스윙</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>템포</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>패턴</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>durm</source>
        <translation>드럼</translation>
    </message>
    <message>
        <source>key</source>
        <translation>건반</translation>
    </message>
    <message>
        <source>live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/4T</source>
        <translation>1/4T</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/8T</source>
        <translation>1/8T</translation>
    </message>
    <message>
        <source>1/16</source>
        <translation>1/16</translation>
    </message>
    <message>
        <source>1/16T</source>
        <translation>1/16T</translation>
    </message>
    <message>
        <source>1/32</source>
        <translation>1/32</translation>
    </message>
    <message>
        <source>1/32T</source>
        <translation>1/32T</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>음표</translation>
    </message>
    <message>
        <source>C(-1)-C(1)</source>
        <translation>C(-1)-C(1)</translation>
    </message>
    <message>
        <source>C#(1)-C#(3)</source>
        <translation>C#(1)-C#(3)</translation>
    </message>
    <message>
        <source>D(3)-D(5)</source>
        <translation>D(3)-D(5)</translation>
    </message>
    <message>
        <source>E(7)-C(8)</source>
        <translation>E(7)-C(8)</translation>
    </message>
    <message>
        <source>D#(5)-D#(7)</source>
        <translation>D#(5)-D#(7)</translation>
    </message>
    <message>
        <source>1-16</source>
        <translation>1-16</translation>
    </message>
    <message>
        <source>17-18</source>
        <translation>17-18</translation>
    </message>
    <message>
        <source>33-48</source>
        <translation>33-48</translation>
    </message>
    <message>
        <source>49-64</source>
        <translation>49-64</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>채널 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>채널 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>채널 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>채널 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>채널 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>채널 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>채널 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>채널 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>채널 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>채널 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>채널 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>채널 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>채널 16</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>미정의</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>패드 %1</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>구성 가져오기</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>파일 형식 오류!</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Exporting configuration</source>
        <translation>구성 내보내기</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>내보내기 실패!</translation>
    </message>
</context>
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>KOVA</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed, it may be occupied by other process</source>
        <translation>파일 &apos;%1&apos;을(를) 열 수 없습니다. 다른 프로세스가 사용 중일 수 있습니다</translation>
    </message>
</context>
<context>
    <name>Keo25</name>
    <message>
        <source>25KEY</source>
        <translation>25KEY</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>ARP</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>게이트</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>옥타브</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>스윙</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>음표</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>래치</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>템포</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>업</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>다운</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>제외</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>랜덤</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/4T</source>
        <translation>1/4T</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/8T</source>
        <translation>1/8T</translation>
    </message>
    <message>
        <source>1/16</source>
        <translation>1/16</translation>
    </message>
    <message>
        <source>1/16T</source>
        <translation>1/16T</translation>
    </message>
    <message>
        <source>1/32</source>
        <translation>1/32</translation>
    </message>
    <message>
        <source>1/32T</source>
        <translation>1/32T</translation>
    </message>
    <message>
        <source>SC/CH</source>
        <translation>음계/코드</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>스케일</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>메이저</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>마이너</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C#</source>
        <translation>C#</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D#</source>
        <translation>D#</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F#</source>
        <translation>F#</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G#</source>
        <translation>G#</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A#</source>
        <translation>A#</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>3화음</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7화음</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9화음</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>패드 커브</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>건반 커브</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>피치 단계</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>패드 애프터터치</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>페달</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI 출력</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>구성 저장</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>구성 내보내기</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>구성 가져오기</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;meta charset=&quot;utf-8&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
hr { height: 1px; border-width: 0; }
li.unchecked::marker { content: &quot;\2610&quot;; }
li.checked::marker { content: &quot;\2612&quot;; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Roboto&apos;; font-size:14px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;the current Settings remain after it &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;shuts down&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;meta charset=&quot;utf-8&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
hr { height: 1px; border-width: 0; }
li.unchecked::marker { content: &quot;\2610&quot;; }
li.checked::marker { content: &quot;\2612&quot;; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Roboto&apos;; font-size:14px; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;설정을 장치에 영구 저장하여&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;전원을 끈 후에도 현재 설정이 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;유지되도록 합니다&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Importing an existing configuration file
 and overwriting the currently selected 
configuration will not be persisted </source>
        <translation>기존 구성 파일을 가져와
 현재 선택한 구성을 덮어씁니다. 
영구 저장되지 않습니다 </translation>
    </message>
    <message>
        <source>Export your current configuration as 
a configuration file</source>
        <translation>현재 구성을 
구성 파일로 내보냅니다</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>공장 설정 복원 중</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Pad 1-4</source>
        <translation>패드 1-4</translation>
    </message>
    <message>
        <source>Pad 5-8</source>
        <translation>패드 5-8</translation>
    </message>
    <message>
        <source>Pad 9-12</source>
        <translation>패드 9-12</translation>
    </message>
    <message>
        <source>Pad 13-16</source>
        <translation>패드 13-16</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>건반</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>트랜스포즈</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>채널 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>채널 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>채널 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>채널 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>채널 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>채널 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>채널 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>채널 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>채널 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>채널 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>채널 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>채널 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>채널 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>최대값</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Knob 1-4</source>
        <translation>노브 1-4</translation>
    </message>
    <message>
        <source>Knob 5-8</source>
        <translation>노브 5-8</translation>
    </message>
    <message>
        <source>Knob 9-12</source>
        <translation>노브 9-12</translation>
    </message>
    <message>
        <source>Knob 13-16</source>
        <translation>노브 13-16</translation>
    </message>
    <message>
        <source>Strips/Pedal</source>
        <translation>스트립/페달</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>모듈레이션</translation>
    </message>
    <message>
        <source>PITCH BEND</source>
        <translation>피치 벤드</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>서스테인</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>익스프레션</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>미정의</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>트랜스포트</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>MIDI 모니터</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>패드 보정 모드</translation>
    </message>
</context>
<context>
    <name>Keo25Dlg</name>
    <message>
        <source>Export success!</source>
        <translation>내보내기 성공!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>내보내기 실패!</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>가져오기 성공!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>가져오기 실패!</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>공장 설정으로 구성을 복원하시겠습니까 ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>구성이 공장 설정으로 복원되었지만 아직 영구 적용되지 않았습니다. 영구 적용하려면 구성 저장을 클릭하십시오</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>LSB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source>MSB</source>
        <translation>MSB</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>값 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>값 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>데이터 쓰기에 실패했습니다 !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>구성 저장 성공!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>구성 복원 안내</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>복원 실패!</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 토글</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>모멘터리</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>애프터터치</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC 단일</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC 푸시</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>채널 %1</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>패드 %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>커브</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Knob %1</source>
        <translation>노브 %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>최대값</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>뗌</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>누름</translation>
    </message>
</context>
<context>
    <name>Keo25II</name>
    <message>
        <source>Keo25II</source>
        <translation>Keo25II</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI 모니터</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>노브[1]</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>애프터터치</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>채널 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>채널 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>채널 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>채널 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>채널 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>채널 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>채널 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>채널 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>채널 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>채널 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>채널 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>채널 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>채널 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>미정의</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>패드[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 토글</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>모멘터리</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>복합 MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Pitch Bend</source>
        <translation>피치 벤드</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>페달</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>다운</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>업</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>서스테인</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>익스프레션</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[저장]: 설정을 장치에 영구 저장하여
 전원을 끈 후에도 유지되도록 합니다.
 현재 선택한 프리셋만이 아니라
 모든 프리셋을 저장합니다</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>프리셋 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>프리셋 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>프리셋 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>프리셋 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>프리셋 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>프리셋 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>프리셋 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>프리셋 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;설정을 장치에 영구 저장하여&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;전원을 끈 후에도 현재 설정이 유지됩니다.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;현재 선택한 프리셋만이 아니라&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;모든 프리셋을 저장합니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>저장</translation>
    </message>
    <message>
        <source>SC/CH</source>
        <translation>음계/코드</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>3화음</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7화음</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9화음</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>랜덤</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C#</source>
        <translation>C#</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D#</source>
        <translation>D#</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F#</source>
        <translation>F#</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G#</source>
        <translation>G#</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A#</source>
        <translation>A#</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>스케일</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>메이저</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>마이너</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>유틸리티</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>패드 커브</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>패드 애프터터치</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;설정을 장치에 영구 저장하여 전원을 끈 후에도 유지되도록 합니다. 현재 선택한 프리셋만이 아니라 모든 프리셋을 저장합니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>피치 단계</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>건반 커브</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI 출력</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>ARP</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>게이트</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>제외</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/4T</source>
        <translation>1/4T</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/8T</source>
        <translation>1/8T</translation>
    </message>
    <message>
        <source>1/16</source>
        <translation>1/16</translation>
    </message>
    <message>
        <source>1/16T</source>
        <translation>1/16T</translation>
    </message>
    <message>
        <source>1/32</source>
        <translation>1/32</translation>
    </message>
    <message>
        <source>1/32T</source>
        <translation>1/32T</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>래치</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>옥타브</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>스윙</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>템포</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>음표</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>모듈레이션</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>건반</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>트랜스포즈</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>최대값</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>패드 보정 모드</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>노브[%1]</translation>
    </message>
    <message>
        <source>Pad[%1]</source>
        <translation>패드[%1]</translation>
    </message>
    <message>
        <source>MCP[%1]</source>
        <translation>MCP[%1]</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>값 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>값 2</translation>
    </message>
    <message>
        <source>LSB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source>MSB</source>
        <translation>MSB</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>Keo25Jiaoyan</name>
    <message>
        <source>Please ensure that the correct drum pad has been struck</source>
        <translation>올바른 패드를 쳤는지 확인하십시오</translation>
    </message>
    <message>
        <source>Calibration Complete.</source>
        <translation>보정이 완료되었습니다.</translation>
    </message>
    <message>
        <source>This drum pad does not require calibration.</source>
        <translation>이 패드는 보정이 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>Please continue to strike the drum pad requiring calibration</source>
        <translation>보정이 필요한 패드를 계속 치십시오</translation>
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
    <message>
        <source>MidiKeyboard</source>
        <translation>MidiKeyboard</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>건반</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>트랜스포즈</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>옥타브</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>채널 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>채널 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>채널 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>채널 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>채널 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>채널 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>채널 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>채널 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>채널 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>채널 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>채널 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>채널 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>채널 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>최대값</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>건반 커브</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Knob</source>
        <translation>노브</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>애프터터치</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>미정의</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>ARP</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>스윙</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>게이트</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>업</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>다운</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>제외</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>랜덤</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/4T</source>
        <translation>1/4T</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/8T</source>
        <translation>1/8T</translation>
    </message>
    <message>
        <source>1/16</source>
        <translation>1/16</translation>
    </message>
    <message>
        <source>1/16T</source>
        <translation>1/16T</translation>
    </message>
    <message>
        <source>1/32</source>
        <translation>1/32</translation>
    </message>
    <message>
        <source>1/32T</source>
        <translation>1/32T</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>템포</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>음표</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>래치</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기</translation>
    </message>
    <message>
        <source>Sc/Ch</source>
        <translation>스케일/코드</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>3화음</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7화음</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9화음</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C#</source>
        <translation>C#</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D#</source>
        <translation>D#</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F#</source>
        <translation>F#</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G#</source>
        <translation>G#</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A#</source>
        <translation>A#</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>스케일</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>메이저</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>마이너</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>모듈레이션</translation>
    </message>
    <message>
        <source>PITCH BEND</source>
        <translation>피치 벤드</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>페달</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>스위치</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>익스프레션</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI 출력</translation>
    </message>
    <message>
        <source>SUS</source>
        <translation>서스테인</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC 단일</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 토글</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC 푸시</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>Sustain Pedal Mode</source>
        <translation>서스테인 페달 모드</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>MIDI 모니터</translation>
    </message>
</context>
<context>
    <name>Keo25MiniDlg</name>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>공장 설정으로 구성을 복원하시겠습니까 ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>구성이 공장 설정으로 복원되었지만 아직 영구 적용되지 않았습니다. 영구 적용하려면 구성 저장을 클릭하십시오</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>LSB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source>MSB</source>
        <translation>MSB</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>값 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>값 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>데이터 쓰기에 실패했습니다 !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>구성 저장 성공!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>구성 복원 안내</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>복원 실패!</translation>
    </message>
</context>
<context>
    <name>Keo37</name>
    <message>
        <source>Keo37</source>
        <translation>Keo37</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>서스테인</translation>
    </message>
    <message>
        <source>PAD Bank</source>
        <translation>PAD Bank</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>34</source>
        <translation>34</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>33</source>
        <translation>33</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>KNOB Bank</source>
        <translation>KNOB Bank</translation>
    </message>
    <message>
        <source>FADER Bank</source>
        <translation>FADER Bank</translation>
    </message>
    <message>
        <source>Pitch Bend</source>
        <translation>피치 벤드</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>채널 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>채널 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>채널 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>채널 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>채널 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>채널 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>채널 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>채널 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>채널 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>채널 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>채널 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>채널 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>채널 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>페달</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>다운</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>업</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>미정의</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>스위치</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>익스프레션</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[저장]: 설정을 장치에 영구 저장하여
 전원을 끈 후에도 유지되도록 합니다.
 현재 선택한 프리셋만이 아니라
 모든 프리셋을 저장합니다</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>프리셋 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>프리셋 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>프리셋 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>프리셋 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>프리셋 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>프리셋 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>프리셋 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>프리셋 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;설정을 장치에 영구 저장하여&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;전원을 끈 후에도 현재 설정이 유지됩니다.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;현재 선택한 프리셋만이 아니라&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;모든 프리셋을 저장합니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>패치</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C#</source>
        <translation>C#</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D#</source>
        <translation>D#</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F#</source>
        <translation>F#</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G#</source>
        <translation>G#</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A#</source>
        <translation>A#</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>스케일</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>메이저</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>마이너</translation>
    </message>
    <message>
        <source>Dorain</source>
        <translation>도리안</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>리디안</translation>
    </message>
    <message>
        <source>Maj-Pen</source>
        <translation>메이저 펜타</translation>
    </message>
    <message>
        <source>Min-Pen</source>
        <translation>마이너 펜타</translation>
    </message>
    <message>
        <source>World Ⅰ</source>
        <translation>월드 Ⅰ</translation>
    </message>
    <message>
        <source>World Ⅱ</source>
        <translation>월드 Ⅱ</translation>
    </message>
    <message>
        <source>World Ⅲ</source>
        <translation>월드 Ⅲ</translation>
    </message>
    <message>
        <source>World Ⅳ</source>
        <translation>월드 Ⅳ</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>ARP</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>게이트</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>제외</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>랜덤</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>순서</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/4T</source>
        <translation>1/4T</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/8T</source>
        <translation>1/8T</translation>
    </message>
    <message>
        <source>1/16</source>
        <translation>1/16</translation>
    </message>
    <message>
        <source>1/16T</source>
        <translation>1/16T</translation>
    </message>
    <message>
        <source>1/32</source>
        <translation>1/32</translation>
    </message>
    <message>
        <source>1/32T</source>
        <translation>1/32T</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>래치</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>옥타브</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>스윙</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>템포</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>음표</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>모듈레이션</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>노브[1]</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>애프터터치</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI 모니터</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>패드[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 토글</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>모멘터리</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>복합 MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>메이저</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>감화음</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>증화음</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>Fader[1]</source>
        <translation>페이더[1]</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>패드 커브</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>패드 애프터터치</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;설정을 장치에 영구 저장하여 전원을 끈 후에도 유지되도록 합니다. 현재 선택한 프리셋만이 아니라 모든 프리셋을 저장합니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>피치 단계</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>건반 커브</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>트랜스포즈</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>최대값</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>패드 보정 모드</translation>
    </message>
    <message>
        <source>Unselected</source>
        <translation>선택 안 함</translation>
    </message>
    <message>
        <source>rom1a</source>
        <translation>rom1a</translation>
    </message>
    <message>
        <source>rom1b</source>
        <translation>rom1b</translation>
    </message>
    <message>
        <source>rom2a</source>
        <translation>rom2a</translation>
    </message>
    <message>
        <source>rom2b</source>
        <translation>rom2b</translation>
    </message>
    <message>
        <source>rom3a</source>
        <translation>rom3a</translation>
    </message>
    <message>
        <source>rom3b</source>
        <translation>rom3b</translation>
    </message>
    <message>
        <source>rom4a</source>
        <translation>rom4a</translation>
    </message>
    <message>
        <source>rom4b</source>
        <translation>rom4b</translation>
    </message>
    <message>
        <source>zet101a</source>
        <translation>zet101a</translation>
    </message>
    <message>
        <source>zet101b</source>
        <translation>zet101b</translation>
    </message>
    <message>
        <source>zet102a</source>
        <translation>zet102a</translation>
    </message>
    <message>
        <source>zet102b</source>
        <translation>zet102b</translation>
    </message>
    <message>
        <source>zet103a</source>
        <translation>zet103a</translation>
    </message>
    <message>
        <source>zet103b</source>
        <translation>zet103b</translation>
    </message>
    <message>
        <source>zet104a</source>
        <translation>zet104a</translation>
    </message>
    <message>
        <source>zet104b</source>
        <translation>zet104b</translation>
    </message>
    <message>
        <source>zet105a</source>
        <translation>zet105a</translation>
    </message>
    <message>
        <source>zet105b</source>
        <translation>zet105b</translation>
    </message>
    <message>
        <source>zet106a</source>
        <translation>zet106a</translation>
    </message>
    <message>
        <source>zet106b</source>
        <translation>zet106b</translation>
    </message>
    <message>
        <source>zet107a</source>
        <translation>zet107a</translation>
    </message>
    <message>
        <source>zet107b</source>
        <translation>zet107b</translation>
    </message>
    <message>
        <source>zet108a</source>
        <translation>zet108a</translation>
    </message>
    <message>
        <source>zet108b</source>
        <translation>zet108b</translation>
    </message>
    <message>
        <source>zet109a</source>
        <translation>zet109a</translation>
    </message>
    <message>
        <source>zet109b</source>
        <translation>zet109b</translation>
    </message>
    <message>
        <source>zet110a</source>
        <translation>zet110a</translation>
    </message>
    <message>
        <source>zet110b</source>
        <translation>zet110b</translation>
    </message>
    <message>
        <source>zet111a</source>
        <translation>zet111a</translation>
    </message>
    <message>
        <source>zet111b</source>
        <translation>zet111b</translation>
    </message>
    <message>
        <source>zet112a</source>
        <translation>zet112a</translation>
    </message>
    <message>
        <source>zet112b</source>
        <translation>zet112b</translation>
    </message>
    <message>
        <source>Import From Local</source>
        <translation>파일에서 가져오기</translation>
    </message>
    <message>
        <source>Select Preset Bank</source>
        <translation>프리셋 뱅크 선택</translation>
    </message>
    <message>
        <source>TRIAD</source>
        <translation>3화음</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7화음</translation>
    </message>
    <message>
        <source>9Tth</source>
        <translation>9Tth</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>11th</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>값 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>값 2</translation>
    </message>
    <message>
        <source>LSB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source>MSB</source>
        <translation>MSB</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>파일 형식 오류!</translation>
    </message>
    <message>
        <source>The SysEx data is too long to send: %1 bytes, the connection carries at most %2 bytes.</source>
        <translation>SysEx 데이터가 너무 깁니다: %1바이트, 연결은 최대 %2바이트까지 전송합니다.</translation>
    </message>
    <message>
        <source>the MIDI output did not take it</source>
        <translation>MIDI 출력이 받아들이지 않았습니다</translation>
    </message>
    <message>
        <source>The SysEx data could not be sent: %1</source>
        <translation>SysEx 데이터를 보낼 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Knob</source>
        <translation>노브</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>노브[%1]</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>패드</translation>
    </message>
    <message>
        <source>Pad[%1]</source>
        <translation>패드[%1]</translation>
    </message>
    <message>
        <source>Fader</source>
        <translation>페이더</translation>
    </message>
    <message>
        <source>Fader[%1]</source>
        <translation>페이더[%1]</translation>
    </message>
    <message>
        <source>MCP[%1]</source>
        <translation>MCP[%1]</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Failed to connect to the device correctly</source>
        <translation>장치에 올바르게 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>장치 연결을 기다리는 중</translation>
    </message>
    <message>
        <source>Corvane 1.4.8</source>
        <translation>Corvane 1.4.8</translation>
    </message>
    <message>
        <source>The editor for %1 is not available in this version of the program.</source>
        <translation>이 버전의 프로그램에서는 %1용 편집기를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Corvane 1.4.6</source>
        <translation>Corvane 1.4.6</translation>
    </message>
</context>
<context>
    <name>NivoPadMin</name>
    <message>
        <source>Note</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>최대값</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>값 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>값 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>업</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>다운</translation>
    </message>
    <message>
        <source>LSB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source>MSB</source>
        <translation>MSB</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>패드%1</translation>
    </message>
    <message>
        <source>Save successfully!</source>
        <translation>저장되었습니다!</translation>
    </message>
    <message>
        <source>This model has no factory settings to restore</source>
        <translation>이 모델에는 복원할 공장 설정이 없습니다</translation>
    </message>
</context>
<context>
    <name>PavMixer</name>
    <message>
        <source>PavMixer</source>
        <translation>PavMixer</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>MIDI 모니터</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>DAW Mode</source>
        <translation>DAW 모드</translation>
    </message>
    <message>
        <source>CC Mode</source>
        <translation>CC 모드</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>노브[1]</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>채널 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>채널 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>채널 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>채널 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>채널 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>채널 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>채널 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>채널 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>채널 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>채널 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>채널 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>채널 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>채널 16</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>애프터터치</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>미정의</translation>
    </message>
    <message>
        <source>Slider[1]</source>
        <translation>슬라이더[1]</translation>
    </message>
    <message>
        <source>DAW</source>
        <translation>DAW</translation>
    </message>
    <message>
        <source>Track Button[1][1]</source>
        <translation>트랙 버튼[1][1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC 단일</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 토글</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC 푸시</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Globe Button[1]</source>
        <translation>전역 버튼[1]</translation>
    </message>
    <message>
        <source>Export  config</source>
        <translation>구성 내보내기</translation>
    </message>
    <message>
        <source>Import config</source>
        <translation>구성 가져오기</translation>
    </message>
    <message>
        <source>Restore factory Presets</source>
        <translation>공장 프리셋 복원</translation>
    </message>
    <message>
        <source>LSB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source>MSB</source>
        <translation>MSB</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>값 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>값 2</translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation>내보내기 성공!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>내보내기 실패!</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>가져오기 성공!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>가져오기 실패!</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>공장 설정으로 구성을 복원하시겠습니까 ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save  to persist</source>
        <translation>구성이 공장 설정으로 복원되었지만 아직 영구 적용되지 않았습니다. 영구 적용하려면 저장을 클릭하십시오</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>노브[%1]</translation>
    </message>
    <message>
        <source>Slider[%1]</source>
        <translation>슬라이더[%1]</translation>
    </message>
    <message>
        <source>Track Button[%1][%2]</source>
        <translation>트랙 버튼[%1][%2]</translation>
    </message>
    <message>
        <source>Globe Button[%1]</source>
        <translation>전역 버튼[%1]</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>데이터 쓰기에 실패했습니다 !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>구성 저장 성공!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>구성 복원 안내</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>복원 실패!</translation>
    </message>
</context>
<context>
    <name>PavMixerTest</name>
    <message>
        <source>Mixer factory test</source>
        <translation>믹서 공장 테스트</translation>
    </message>
    <message>
        <source>Burn factory presets</source>
        <translation>공장 프리셋 기록</translation>
    </message>
    <message>
        <source>Connect a mixer controller, or burn the one connected.</source>
        <translation>믹서 컨트롤러를 연결하거나 연결된 장치에 기록하십시오.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes.</source>
        <translation>공장 이미지 %1이(가) 없거나 %2바이트가 아닙니다.</translation>
    </message>
    <message>
        <source>Factory presets written and saved.</source>
        <translation>공장 프리셋을 기록하고 저장했습니다.</translation>
    </message>
    <message>
        <source>Writing the factory presets failed; nothing was saved.</source>
        <translation>공장 프리셋 기록에 실패했습니다. 아무것도 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The factory presets were written but saving them failed.</source>
        <translation>공장 프리셋을 기록했지만 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The connected device is not a mixer controller; nothing was written.</source>
        <translation>연결된 장치는 믹서 컨트롤러가 아닙니다. 아무것도 기록되지 않았습니다.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes; nothing was written.</source>
        <translation>공장 이미지 %1이(가) 없거나 %2바이트가 아닙니다. 아무것도 기록되지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>아무것도 기록되지 않았습니다.</translation>
    </message>
    <message>
        <source>Write the factory presets into the connected %1 and save them?</source>
        <translation>연결된 %1에 공장 프리셋을 기록하고 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>PavPad</name>
    <message>
        <source>Pav-Pad</source>
        <translation>Pav-Pad</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI 모니터</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>노브[1]</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>애프터터치</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>채널 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>채널 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>채널 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>채널 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>채널 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>채널 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>채널 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>채널 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>채널 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>채널 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>채널 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>채널 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>채널 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>미정의</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>패드[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 토글</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>모멘터리</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>복합 MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/4T</source>
        <translation>1/4T</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/8T</source>
        <translation>1/8T</translation>
    </message>
    <message>
        <source>1/16</source>
        <translation>1/16</translation>
    </message>
    <message>
        <source>1/16T</source>
        <translation>1/16T</translation>
    </message>
    <message>
        <source>1/32</source>
        <translation>1/32</translation>
    </message>
    <message>
        <source>1/32T</source>
        <translation>1/32T</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>템포</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>음표</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>프리셋 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>프리셋 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>프리셋 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>프리셋 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>프리셋 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>프리셋 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>프리셋 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>프리셋 8</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>저장</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;설정을 장치에 영구 저장하여&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;전원을 끈 후에도 현재 설정이 유지됩니다.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;현재 선택한 프리셋만이 아니라&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;모든 프리셋을 저장합니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>패드 커브</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>패드 애프터터치</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>스윙</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>래치</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>옥타브</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>트랜스포즈</translation>
    </message>
    <message>
        <source>Button[1]</source>
        <translation>버튼[1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC 단일</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC 푸시</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>패드 보정 모드</translation>
    </message>
    <message>
        <source>Knob1</source>
        <translation>노브1</translation>
    </message>
    <message>
        <source>Knob2</source>
        <translation>노브2</translation>
    </message>
    <message>
        <source>Knob3</source>
        <translation>노브3</translation>
    </message>
    <message>
        <source>Knob4</source>
        <translation>노브4</translation>
    </message>
    <message>
        <source>Knob5</source>
        <translation>노브5</translation>
    </message>
    <message>
        <source>Knob6</source>
        <translation>노브6</translation>
    </message>
    <message>
        <source>Knob7</source>
        <translation>노브7</translation>
    </message>
    <message>
        <source>Knob8</source>
        <translation>노브8</translation>
    </message>
    <message>
        <source>[ &lt; ]</source>
        <translation>[ &lt; ]</translation>
    </message>
    <message>
        <source>[ &gt; ]</source>
        <translation>[ &gt; ]</translation>
    </message>
    <message>
        <source>[ |&gt; ]</source>
        <translation>[ |&gt; ]</translation>
    </message>
    <message>
        <source> [ || ]</source>
        <translation> [ || ]</translation>
    </message>
    <message>
        <source>[ O ]</source>
        <translation>[ O ]</translation>
    </message>
    <message>
        <source>Save successfully!</source>
        <translation>저장되었습니다!</translation>
    </message>
    <message>
        <source> - [2]</source>
        <translation> - [2]</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>패드%1</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>LSB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source>MSB</source>
        <translation>MSB</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>값 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>값 2</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>최대값</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>업</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>다운</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>PavPadMin</name>
    <message>
        <source>Note</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>최대값</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>값 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>값 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>업</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>다운</translation>
    </message>
    <message>
        <source>LSB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source>MSB</source>
        <translation>MSB</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>패드%1</translation>
    </message>
    <message>
        <source>Save successfully!</source>
        <translation>저장되었습니다!</translation>
    </message>
    <message>
        <source>Pav-Pad</source>
        <translation>Pav-Pad</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI 모니터</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>패드[1]</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>채널 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>채널 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>채널 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>채널 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>채널 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>채널 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>채널 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>채널 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>채널 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>채널 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>채널 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>채널 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>채널 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 토글</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>모멘터리</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>미정의</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>패드</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>컨트롤</translation>
    </message>
    <message>
        <source>Note repeat</source>
        <translation>노트 반복</translation>
    </message>
    <message>
        <source>Rate+</source>
        <translation>속도+</translation>
    </message>
    <message>
        <source>Rate-</source>
        <translation>속도-</translation>
    </message>
    <message>
        <source>swing+</source>
        <translation>스윙+</translation>
    </message>
    <message>
        <source>swing-</source>
        <translation>스윙-</translation>
    </message>
    <message>
        <source>Pad bank+</source>
        <translation>패드 뱅크+</translation>
    </message>
    <message>
        <source>Pad bank-</source>
        <translation>패드 뱅크-</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>래치</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>패드 커브</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>애프터터치</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Pad Bank</source>
        <translation>패드 뱅크</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>패드 보정 모드</translation>
    </message>
    <message>
        <source>Note Repeat</source>
        <translation>노트 반복</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/4T</source>
        <translation>1/4T</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/8T</source>
        <translation>1/8T</translation>
    </message>
    <message>
        <source>1/16</source>
        <translation>1/16</translation>
    </message>
    <message>
        <source>1/16T</source>
        <translation>1/16T</translation>
    </message>
    <message>
        <source>1/32</source>
        <translation>1/32</translation>
    </message>
    <message>
        <source>1/32T</source>
        <translation>1/32T</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>음표</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>템포</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>스윙</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>프리셋 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>프리셋 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>프리셋 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>프리셋 4</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>저장</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;설정을 장치에 영구 저장하여&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;전원을 끈 후에도 현재 설정이 유지됩니다.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;현재 선택한 프리셋만이 아니라&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;모든 프리셋을 저장합니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
</TS>
