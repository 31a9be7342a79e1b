<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Alert</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>BaseProductView</name>
    <message>
        <source>Exporting configuration</source>
        <translation>設定のエクスポート</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>設定のインポート</translation>
    </message>
    <message>
        <source>Export successfully!</source>
        <translation>エクスポートに成功しました！</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>エクスポートに失敗しました！</translation>
    </message>
    <message>
        <source>Import successfully!</source>
        <translation>インポートに成功しました！</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>インポートに失敗しました！</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>ファイル形式エラー！</translation>
    </message>
    <message>
        <source>Recovery failure! Configuration file loss</source>
        <translation>復元に失敗しました！設定ファイルがありません</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>復元に失敗しました！</translation>
    </message>
    <message>
        <source>Failed to send data!</source>
        <translation>データの送信に失敗しました！</translation>
    </message>
    <message>
        <source>save successfully!</source>
        <translation>保存しました！</translation>
    </message>
    <message>
        <source>Fail to save!</source>
        <translation>保存に失敗しました！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>エラー！</translation>
    </message>
    <message>
        <source>The device could not be read. The editors stay disabled until it answers; the editor keeps trying.</source>
        <translation>デバイスを読み取れませんでした。応答があるまで編集欄は無効のままです。読み取りは自動で再試行されます。</translation>
    </message>
    <message>
        <source>Revert to factory Settings?</source>
        <translation>工場出荷時の設定に戻しますか？</translation>
    </message>
    <message>
        <source>Successful recovery. Click [Save All Config] to make it persistent</source>
        <translation>復元しました。[保存] をクリックすると永続化されます</translation>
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
        <translation>環境要因により、工場で校正された PAD パラメーターがすべての状況に適しているとは限りません。
校正が必要な場合は、正しく動作するまで
別のパラメーターを選択してください。</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>データの書き込みに失敗しました！</translation>
    </message>
</context>
<context>
    <name>ColorSelect</name>
    <message>
        <source>Color selection</source>
        <translation>色の選択</translation>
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
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>ゲート</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>ｽｲﾝｸﾞ</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>テンポ</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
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
        <translation>ドラム</translation>
    </message>
    <message>
        <source>key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>live</source>
        <translation>ライブ</translation>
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
        <translation>音価</translation>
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
        <translation>グループ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ﾁｬﾝﾈﾙ</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>ﾁｬﾝﾈﾙ 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>ﾁｬﾝﾈﾙ 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>ﾁｬﾝﾈﾙ 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>ﾁｬﾝﾈﾙ 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>ﾁｬﾝﾈﾙ 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>ﾁｬﾝﾈﾙ 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>ﾁｬﾝﾈﾙ 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>ﾁｬﾝﾈﾙ 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>ﾁｬﾝﾈﾙ 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>ﾁｬﾝﾈﾙ 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>ﾁｬﾝﾈﾙ 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>ﾁｬﾝﾈﾙ 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>ﾁｬﾝﾈﾙ 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>ﾁｬﾝﾈﾙ 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>ﾁｬﾝﾈﾙ 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>ﾁｬﾝﾈﾙ 16</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>設定のインポート</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>ファイル形式エラー！</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Exporting configuration</source>
        <translation>設定のエクスポート</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>エクスポートに失敗しました！</translation>
    </message>
</context>
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>KOVA</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed, it may be occupied by other process</source>
        <translation>ファイル &apos;%1&apos; を開けませんでした。他のプロセスが使用している可能性があります</translation>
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
        <translation>ゲート</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>ｵｸﾀｰﾌﾞ</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>ｽｲﾝｸﾞ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>音価</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>ラッチ</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>テンポ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>アップ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ダウン</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Incl</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Excl</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ﾗﾝﾀﾞﾑ</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順番</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>ﾘﾋﾟｰﾄ</translation>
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
        <translation>音階/和音</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>長調</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>短調</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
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
        <translation>三和音</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7th</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9th</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>カーブ</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>鍵カーブ</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>ピッチ幅</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>パッドAT</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>ペダル</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI 出力</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>ﾌﾟﾘｾｯﾄ</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>設定をエクスポート</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>設定をインポート</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;設定をデバイスに保存し、&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;電源を切った後も現在の設定が &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;保持されるようにします&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Importing an existing configuration file
 and overwriting the currently selected 
configuration will not be persisted </source>
        <translation>既存の設定ファイルをインポートして
 選択中の設定を上書きします。
永続化はされません </translation>
    </message>
    <message>
        <source>Export your current configuration as 
a configuration file</source>
        <translation>現在の設定を
設定ファイルとしてエクスポートします</translation>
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
        <translation>工場出荷時の設定に復元中</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Pad 1-4</source>
        <translation>パッド 1-4</translation>
    </message>
    <message>
        <source>Pad 5-8</source>
        <translation>パッド 5-8</translation>
    </message>
    <message>
        <source>Pad 9-12</source>
        <translation>パッド 9-12</translation>
    </message>
    <message>
        <source>Pad 13-16</source>
        <translation>パッド 13-16</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ﾁｬﾝﾈﾙ</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>移調</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>ﾁｬﾝﾈﾙ 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>ﾁｬﾝﾈﾙ 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>ﾁｬﾝﾈﾙ 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>ﾁｬﾝﾈﾙ 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>ﾁｬﾝﾈﾙ 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>ﾁｬﾝﾈﾙ 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>ﾁｬﾝﾈﾙ 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>ﾁｬﾝﾈﾙ 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>ﾁｬﾝﾈﾙ 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>ﾁｬﾝﾈﾙ 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>ﾁｬﾝﾈﾙ 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>ﾁｬﾝﾈﾙ 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>ﾁｬﾝﾈﾙ 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>ﾁｬﾝﾈﾙ 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>ﾁｬﾝﾈﾙ 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>ﾁｬﾝﾈﾙ 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大値</translation>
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
        <translation>ノブ 1-4</translation>
    </message>
    <message>
        <source>Knob 5-8</source>
        <translation>ノブ 5-8</translation>
    </message>
    <message>
        <source>Knob 9-12</source>
        <translation>ノブ 9-12</translation>
    </message>
    <message>
        <source>Knob 13-16</source>
        <translation>ノブ 13-16</translation>
    </message>
    <message>
        <source>Strips/Pedal</source>
        <translation>ストリップ/ペダル</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>モジュレーション</translation>
    </message>
    <message>
        <source>PITCH BEND</source>
        <translation>ピッチベンド</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>サステイン</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>エクスプレッション</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>トランスポート</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>MIDI モニター</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>パッド校正モード</translation>
    </message>
</context>
<context>
    <name>Keo25Dlg</name>
    <message>
        <source>Export success!</source>
        <translation>エクスポートに成功しました！</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>エクスポートに失敗しました！</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>インポートに成功しました！</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>インポートに失敗しました！</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>工場出荷時の設定に戻しますか？</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>設定は工場出荷時の状態に復元されましたが、まだ永続化されていません。[設定を保存] をクリックして永続化してください</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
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
        <translation>値 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>値 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>データの書き込みに失敗しました！</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>設定を保存しました！</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>設定の復元に関するヒント</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>復元に失敗しました！</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC トグル</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>ﾓｰﾒﾝﾀﾘｰ</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>ｱﾌﾀｰﾀｯﾁ</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最速</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC シングル</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC プッシュ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>ﾁｬﾝﾈﾙ %1</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ﾁｬﾝﾈﾙ</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>カーブ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Knob %1</source>
        <translation>ノブ %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>離す</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>押す</translation>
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
        <translation>MIDI モニター</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>ノブ[1]</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>ｱﾌﾀｰﾀｯﾁ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>ﾁｬﾝﾈﾙ 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>ﾁｬﾝﾈﾙ 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>ﾁｬﾝﾈﾙ 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>ﾁｬﾝﾈﾙ 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>ﾁｬﾝﾈﾙ 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>ﾁｬﾝﾈﾙ 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>ﾁｬﾝﾈﾙ 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>ﾁｬﾝﾈﾙ 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>ﾁｬﾝﾈﾙ 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>ﾁｬﾝﾈﾙ 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>ﾁｬﾝﾈﾙ 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>ﾁｬﾝﾈﾙ 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>ﾁｬﾝﾈﾙ 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>ﾁｬﾝﾈﾙ 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>ﾁｬﾝﾈﾙ 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>ﾁｬﾝﾈﾙ 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ﾁｬﾝﾈﾙ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最速</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>パッド[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC トグル</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>ﾓｰﾒﾝﾀﾘｰ</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>複合 MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Pitch Bend</source>
        <translation>ピッチベンド</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>ペダル</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ダウン</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>アップ</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>サステイン</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>エクスプレッション</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[保存]：設定をデバイスに保存し、
電源を切った後も保持されるようにします。
選択中のプリセットだけでなく、
すべてのプリセットを保存します</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>ﾌﾟﾘｾｯﾄ</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>ﾌﾟﾘｾｯﾄ 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>ﾌﾟﾘｾｯﾄ 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>ﾌﾟﾘｾｯﾄ 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>ﾌﾟﾘｾｯﾄ 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>ﾌﾟﾘｾｯﾄ 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>ﾌﾟﾘｾｯﾄ 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>ﾌﾟﾘｾｯﾄ 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>ﾌﾟﾘｾｯﾄ 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;設定をデバイスに保存し、&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;電源を切った後も現在の設定が保持されます。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;選択中のプリセットだけでなく、&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;すべてのプリセットを保存します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>保存</translation>
    </message>
    <message>
        <source>SC/CH</source>
        <translation>音階/和音</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>三和音</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7th</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9th</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ﾗﾝﾀﾞﾑ</translation>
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
        <translation>スケール</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>長調</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>短調</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>カーブ</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>パッドAT</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;設定をデバイスに保存し、電源を切った後も保持されるようにします。選択中のプリセットだけでなく、すべてのプリセットを保存します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>ピッチ幅</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>鍵カーブ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI 出力</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>ARP</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>ゲート</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Incl</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Excl</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順番</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>ﾘﾋﾟｰﾄ</translation>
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
        <translation>ラッチ</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>ｵｸﾀｰﾌﾞ</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>ｽｲﾝｸﾞ</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>テンポ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>音価</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>モジュレーション</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>移調</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>パッド校正モード</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>ノブ[%1]</translation>
    </message>
    <message>
        <source>Pad[%1]</source>
        <translation>パッド[%1]</translation>
    </message>
    <message>
        <source>MCP[%1]</source>
        <translation>MCP[%1]</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>値 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>値 2</translation>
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
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>Keo25Jiaoyan</name>
    <message>
        <source>Please ensure that the correct drum pad has been struck</source>
        <translation>正しいパッドを叩いたか確認してください</translation>
    </message>
    <message>
        <source>Calibration Complete.</source>
        <translation>校正が完了しました。</translation>
    </message>
    <message>
        <source>This drum pad does not require calibration.</source>
        <translation>このパッドは校正の必要がありません。</translation>
    </message>
    <message>
        <source>Please continue to strike the drum pad requiring calibration</source>
        <translation>校正が必要なパッドを叩き続けてください</translation>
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
    <message>
        <source>MidiKeyboard</source>
        <translation>MidiKeyboard</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ﾁｬﾝﾈﾙ</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>移調</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>ｵｸﾀｰﾌﾞ</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>ﾁｬﾝﾈﾙ 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>ﾁｬﾝﾈﾙ 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>ﾁｬﾝﾈﾙ 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>ﾁｬﾝﾈﾙ 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>ﾁｬﾝﾈﾙ 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>ﾁｬﾝﾈﾙ 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>ﾁｬﾝﾈﾙ 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>ﾁｬﾝﾈﾙ 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>ﾁｬﾝﾈﾙ 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>ﾁｬﾝﾈﾙ 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>ﾁｬﾝﾈﾙ 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>ﾁｬﾝﾈﾙ 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>ﾁｬﾝﾈﾙ 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>ﾁｬﾝﾈﾙ 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>ﾁｬﾝﾈﾙ 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>ﾁｬﾝﾈﾙ 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>鍵カーブ</translation>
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
        <translation>ノブ</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最速</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>ｱﾌﾀｰﾀｯﾁ</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>ARP</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>ｽｲﾝｸﾞ</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>ゲート</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>アップ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ダウン</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Incl</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Excl</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ﾗﾝﾀﾞﾑ</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順番</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>ﾘﾋﾟｰﾄ</translation>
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
        <translation>テンポ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>音価</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>ラッチ</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Sc/Ch</source>
        <translation>スケール/コード</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>三和音</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7th</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9th</translation>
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
        <translation>スケール</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>長調</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>短調</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>モジュレーション</translation>
    </message>
    <message>
        <source>PITCH BEND</source>
        <translation>ピッチベンド</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>ペダル</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>エクスプレッション</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI 出力</translation>
    </message>
    <message>
        <source>SUS</source>
        <translation>サステイン</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC シングル</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC トグル</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC プッシュ</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Sustain Pedal Mode</source>
        <translation>サステインペダルモード</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>MIDI モニター</translation>
    </message>
</context>
<context>
    <name>Keo25MiniDlg</name>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>工場出荷時の設定に戻しますか？</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>設定は工場出荷時の状態に復元されましたが、まだ永続化されていません。[設定を保存] をクリックして永続化してください</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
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
        <translation>値 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>値 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>データの書き込みに失敗しました！</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>設定を保存しました！</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>設定の復元に関するヒント</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>復元に失敗しました！</translation>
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
        <translation>クリア</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>サステイン</translation>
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
        <translation>ピッチベンド</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>ﾁｬﾝﾈﾙ 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>ﾁｬﾝﾈﾙ 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>ﾁｬﾝﾈﾙ 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>ﾁｬﾝﾈﾙ 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>ﾁｬﾝﾈﾙ 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>ﾁｬﾝﾈﾙ 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>ﾁｬﾝﾈﾙ 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>ﾁｬﾝﾈﾙ 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>ﾁｬﾝﾈﾙ 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>ﾁｬﾝﾈﾙ 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>ﾁｬﾝﾈﾙ 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>ﾁｬﾝﾈﾙ 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>ﾁｬﾝﾈﾙ 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>ﾁｬﾝﾈﾙ 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>ﾁｬﾝﾈﾙ 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>ﾁｬﾝﾈﾙ 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ﾁｬﾝﾈﾙ</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>ペダル</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ダウン</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>アップ</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>エクスプレッション</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[保存]：設定をデバイスに保存し、
電源を切った後も保持されるようにします。
選択中のプリセットだけでなく、
すべてのプリセットを保存します</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>ﾌﾟﾘｾｯﾄ</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>ﾌﾟﾘｾｯﾄ 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>ﾌﾟﾘｾｯﾄ 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>ﾌﾟﾘｾｯﾄ 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>ﾌﾟﾘｾｯﾄ 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>ﾌﾟﾘｾｯﾄ 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>ﾌﾟﾘｾｯﾄ 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>ﾌﾟﾘｾｯﾄ 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>ﾌﾟﾘｾｯﾄ 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;設定をデバイスに保存し、&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;電源を切った後も現在の設定が保持されます。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;選択中のプリセットだけでなく、&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;すべてのプリセットを保存します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>パッチ</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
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
        <translation>スケール</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>長調</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>短調</translation>
    </message>
    <message>
        <source>Dorain</source>
        <translation>ドリアン</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>リディアン</translation>
    </message>
    <message>
        <source>Maj-Pen</source>
        <translation>メジャーペンタ</translation>
    </message>
    <message>
        <source>Min-Pen</source>
        <translation>マイナーペンタ</translation>
    </message>
    <message>
        <source>World Ⅰ</source>
        <translation>ワールド Ⅰ</translation>
    </message>
    <message>
        <source>World Ⅱ</source>
        <translation>ワールド Ⅱ</translation>
    </message>
    <message>
        <source>World Ⅲ</source>
        <translation>ワールド Ⅲ</translation>
    </message>
    <message>
        <source>World Ⅳ</source>
        <translation>ワールド Ⅳ</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>ARP</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>ゲート</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Incl</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Excl</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ﾗﾝﾀﾞﾑ</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順番</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>ﾘﾋﾟｰﾄ</translation>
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
        <translation>ラッチ</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>ｵｸﾀｰﾌﾞ</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>ｽｲﾝｸﾞ</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>テンポ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>音価</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>モジュレーション</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>ノブ[1]</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>ｱﾌﾀｰﾀｯﾁ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最速</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI モニター</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>パッド[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC トグル</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>ﾓｰﾒﾝﾀﾘｰ</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>複合 MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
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
        <translation>メジャー</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>ディム</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>オーグ</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Fader[1]</source>
        <translation>フェーダー[1]</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>カーブ</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>パッドAT</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;設定をデバイスに保存し、電源を切った後も保持されるようにします。選択中のプリセットだけでなく、すべてのプリセットを保存します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>ピッチ幅</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>鍵カーブ</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>移調</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>パッド校正モード</translation>
    </message>
    <message>
        <source>Unselected</source>
        <translation>未選択</translation>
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
        <translation>ファイルからインポート</translation>
    </message>
    <message>
        <source>Select Preset Bank</source>
        <translation>プリセットバンクを選択</translation>
    </message>
    <message>
        <source>TRIAD</source>
        <translation>トライアド</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7th</translation>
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
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>値 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>値 2</translation>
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
        <translation>ファイル形式エラー！</translation>
    </message>
    <message>
        <source>The SysEx data is too long to send: %1 bytes, the connection carries at most %2 bytes.</source>
        <translation>SysEx データが長すぎます: %1 バイト。接続で送れるのは最大 %2 バイトです。</translation>
    </message>
    <message>
        <source>the MIDI output did not take it</source>
        <translation>MIDI 出力が受け付けませんでした</translation>
    </message>
    <message>
        <source>The SysEx data could not be sent: %1</source>
        <translation>SysEx データを送信できませんでした: %1</translation>
    </message>
    <message>
        <source>Knob</source>
        <translation>ノブ</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>ノブ[%1]</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>Pad[%1]</source>
        <translation>パッド[%1]</translation>
    </message>
    <message>
        <source>Fader</source>
        <translation>フェーダー</translation>
    </message>
    <message>
        <source>Fader[%1]</source>
        <translation>フェーダー[%1]</translation>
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
        <translation>デバイスに正しく接続できませんでした</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>デバイスの接続を待っています</translation>
    </message>
    <message>
        <source>Corvane 1.4.8</source>
        <translation>Corvane 1.4.8</translation>
    </message>
    <message>
        <source>The editor for %1 is not available in this version of the program.</source>
        <translation>%1 のエディターはこのバージョンのプログラムでは利用できません。</translation>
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
        <translation>ノート</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>値 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>値 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>アップ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ダウン</translation>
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
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>パッド%1</translation>
    </message>
    <message>
        <source>Save successfully!</source>
        <translation>保存しました！</translation>
    </message>
    <message>
        <source>This model has no factory settings to restore</source>
        <translation>このモデルには復元する工場出荷時の設定がありません</translation>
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
        <translation>MIDI モニター</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>DAW Mode</source>
        <translation>DAW モード</translation>
    </message>
    <message>
        <source>CC Mode</source>
        <translation>CC モード</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>ノブ[1]</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ﾁｬﾝﾈﾙ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>ﾁｬﾝﾈﾙ 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>ﾁｬﾝﾈﾙ 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>ﾁｬﾝﾈﾙ 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>ﾁｬﾝﾈﾙ 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>ﾁｬﾝﾈﾙ 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>ﾁｬﾝﾈﾙ 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>ﾁｬﾝﾈﾙ 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>ﾁｬﾝﾈﾙ 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>ﾁｬﾝﾈﾙ 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>ﾁｬﾝﾈﾙ 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>ﾁｬﾝﾈﾙ 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>ﾁｬﾝﾈﾙ 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>ﾁｬﾝﾈﾙ 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>ﾁｬﾝﾈﾙ 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>ﾁｬﾝﾈﾙ 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>ﾁｬﾝﾈﾙ 16</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最速</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>ｱﾌﾀｰﾀｯﾁ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Slider[1]</source>
        <translation>スライダー[1]</translation>
    </message>
    <message>
        <source>DAW</source>
        <translation>DAW</translation>
    </message>
    <message>
        <source>Track Button[1][1]</source>
        <translation>トラックボタン[1][1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC シングル</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC トグル</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC プッシュ</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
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
        <translation>グローバルボタン[1]</translation>
    </message>
    <message>
        <source>Export  config</source>
        <translation>設定をエクスポート</translation>
    </message>
    <message>
        <source>Import config</source>
        <translation>設定をインポート</translation>
    </message>
    <message>
        <source>Restore factory Presets</source>
        <translation>工場出荷時のプリセットに戻す</translation>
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
        <translation>値 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>値 2</translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation>エクスポートに成功しました！</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>エクスポートに失敗しました！</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>インポートに成功しました！</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>インポートに失敗しました！</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>工場出荷時の設定に戻しますか？</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save  to persist</source>
        <translation>設定は工場出荷時の状態に復元されましたが、まだ永続化されていません。[保存] をクリックして永続化してください</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>ノブ[%1]</translation>
    </message>
    <message>
        <source>Slider[%1]</source>
        <translation>スライダー[%1]</translation>
    </message>
    <message>
        <source>Track Button[%1][%2]</source>
        <translation>トラックボタン[%1][%2]</translation>
    </message>
    <message>
        <source>Globe Button[%1]</source>
        <translation>グローバルボタン[%1]</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>データの書き込みに失敗しました！</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>設定を保存しました！</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>設定の復元に関するヒント</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>復元に失敗しました！</translation>
    </message>
</context>
<context>
    <name>PavMixerTest</name>
    <message>
        <source>Mixer factory test</source>
        <translation>ミキサー工場テスト</translation>
    </message>
    <message>
        <source>Burn factory presets</source>
        <translation>工場プリセットを書き込む</translation>
    </message>
    <message>
        <source>Connect a mixer controller, or burn the one connected.</source>
        <translation>ミキサーコントローラーを接続するか、接続中の機器に書き込んでください。</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes.</source>
        <translation>工場イメージ %1 が見つからないか、%2 バイトではありません。</translation>
    </message>
    <message>
        <source>Factory presets written and saved.</source>
        <translation>工場プリセットを書き込んで保存しました。</translation>
    </message>
    <message>
        <source>Writing the factory presets failed; nothing was saved.</source>
        <translation>工場プリセットの書き込みに失敗しました。何も保存されていません。</translation>
    </message>
    <message>
        <source>The factory presets were written but saving them failed.</source>
        <translation>工場プリセットは書き込まれましたが、保存に失敗しました。</translation>
    </message>
    <message>
        <source>The connected device is not a mixer controller; nothing was written.</source>
        <translation>接続中の機器はミキサーコントローラーではありません。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes; nothing was written.</source>
        <translation>工場イメージ %1 が見つからないか、%2 バイトではありません。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Write the factory presets into the connected %1 and save them?</source>
        <translation>接続中の %1 に工場プリセットを書き込んで保存しますか？</translation>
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
        <translation>MIDI モニター</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>ノブ[1]</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>ｱﾌﾀｰﾀｯﾁ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>ﾁｬﾝﾈﾙ 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>ﾁｬﾝﾈﾙ 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>ﾁｬﾝﾈﾙ 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>ﾁｬﾝﾈﾙ 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>ﾁｬﾝﾈﾙ 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>ﾁｬﾝﾈﾙ 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>ﾁｬﾝﾈﾙ 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>ﾁｬﾝﾈﾙ 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>ﾁｬﾝﾈﾙ 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>ﾁｬﾝﾈﾙ 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>ﾁｬﾝﾈﾙ 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>ﾁｬﾝﾈﾙ 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>ﾁｬﾝﾈﾙ 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>ﾁｬﾝﾈﾙ 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>ﾁｬﾝﾈﾙ 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>ﾁｬﾝﾈﾙ 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ﾁｬﾝﾈﾙ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最速</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>パッド[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC トグル</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>ﾓｰﾒﾝﾀﾘｰ</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>複合 MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>全体</translation>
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
        <translation>テンポ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>音価</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>ﾌﾟﾘｾｯﾄ 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>ﾌﾟﾘｾｯﾄ 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>ﾌﾟﾘｾｯﾄ 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>ﾌﾟﾘｾｯﾄ 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>ﾌﾟﾘｾｯﾄ 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>ﾌﾟﾘｾｯﾄ 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>ﾌﾟﾘｾｯﾄ 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>ﾌﾟﾘｾｯﾄ 8</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;設定をデバイスに保存し、&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;電源を切った後も現在の設定が保持されます。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;選択中のプリセットだけでなく、&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;すべてのプリセットを保存します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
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
        <translation>カーブ</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>パッドAT</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>ｽｲﾝｸﾞ</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>ラッチ</translation>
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
        <translation>ｵｸﾀｰﾌﾞ</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>移調</translation>
    </message>
    <message>
        <source>Button[1]</source>
        <translation>ボタン[1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC シングル</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC プッシュ</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>パッド校正モード</translation>
    </message>
    <message>
        <source>Knob1</source>
        <translation>ノブ1</translation>
    </message>
    <message>
        <source>Knob2</source>
        <translation>ノブ2</translation>
    </message>
    <message>
        <source>Knob3</source>
        <translation>ノブ3</translation>
    </message>
    <message>
        <source>Knob4</source>
        <translation>ノブ4</translation>
    </message>
    <message>
        <source>Knob5</source>
        <translation>ノブ5</translation>
    </message>
    <message>
        <source>Knob6</source>
        <translation>ノブ6</translation>
    </message>
    <message>
        <source>Knob7</source>
        <translation>ノブ7</translation>
    </message>
    <message>
        <source>Knob8</source>
        <translation>ノブ8</translation>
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
        <translation>保存しました！</translation>
    </message>
    <message>
        <source> - [2]</source>
        <translation> - [2]</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>パッド%1</translation>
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
        <translation>値 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>値 2</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>アップ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ダウン</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>PavPadMin</name>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>値 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>値 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>アップ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ダウン</translation>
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
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>パッド%1</translation>
    </message>
    <message>
        <source>Save successfully!</source>
        <translation>保存しました！</translation>
    </message>
    <message>
        <source>Pav-Pad</source>
        <translation>Pav-Pad</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI モニター</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>パッド[1]</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>ﾁｬﾝﾈﾙ 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>ﾁｬﾝﾈﾙ 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>ﾁｬﾝﾈﾙ 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>ﾁｬﾝﾈﾙ 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>ﾁｬﾝﾈﾙ 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>ﾁｬﾝﾈﾙ 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>ﾁｬﾝﾈﾙ 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>ﾁｬﾝﾈﾙ 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>ﾁｬﾝﾈﾙ 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>ﾁｬﾝﾈﾙ 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>ﾁｬﾝﾈﾙ 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>ﾁｬﾝﾈﾙ 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>ﾁｬﾝﾈﾙ 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>ﾁｬﾝﾈﾙ 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>ﾁｬﾝﾈﾙ 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>ﾁｬﾝﾈﾙ 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>ﾁｬﾝﾈﾙ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC トグル</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>ﾓｰﾒﾝﾀﾘｰ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>ｺﾝﾄﾛｰﾙ</translation>
    </message>
    <message>
        <source>Note repeat</source>
        <translation>ノートリピート</translation>
    </message>
    <message>
        <source>Rate+</source>
        <translation>レート+</translation>
    </message>
    <message>
        <source>Rate-</source>
        <translation>レート-</translation>
    </message>
    <message>
        <source>swing+</source>
        <translation>スイング+</translation>
    </message>
    <message>
        <source>swing-</source>
        <translation>スイング-</translation>
    </message>
    <message>
        <source>Pad bank+</source>
        <translation>パッドバンク+</translation>
    </message>
    <message>
        <source>Pad bank-</source>
        <translation>パッドバンク-</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>ラッチ</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>全体</translation>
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
        <translation>カーブ</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>ｱﾌﾀｰﾀｯﾁ</translation>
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
        <translation>バンク</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>パッド校正モード</translation>
    </message>
    <message>
        <source>Note Repeat</source>
        <translation>ノートリピート</translation>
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
        <translation>音価</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>テンポ</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>ｽｲﾝｸﾞ</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>ﾌﾟﾘｾｯﾄ 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>ﾌﾟﾘｾｯﾄ 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>ﾌﾟﾘｾｯﾄ 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>ﾌﾟﾘｾｯﾄ 4</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;設定をデバイスに保存し、&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;電源を切った後も現在の設定が保持されます。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;選択中のプリセットだけでなく、&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;すべてのプリセットを保存します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
</TS>
