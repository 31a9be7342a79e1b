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
        <translation>スイング</translation>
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
        <translation>インクル</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>エクスクル</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順番</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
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
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>メジャー</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>マイナー</translation>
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
        <translation>トライアド</translation>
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
        <translation>パッドカーブ</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>鍵カーブ</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>ピッチステップ</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>パッドアフタータッチ</translation>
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
        <translation>チャンネル 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>チャンネル 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>チャンネル 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>チャンネル 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>チャンネル 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>チャンネル 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>チャンネル 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>チャンネル 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>チャンネル 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>チャンネル 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>チャンネル 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>チャンネル 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>チャンネル 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>チャンネル 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>チャンネル 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>チャンネル 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小ベロ</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大ベロ</translation>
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
        <translation>モーメンタリー</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>アフタータッチ</translation>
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
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>パッド %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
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
        <translation>スピード</translation>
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
        <translation>最小ベロ</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大ベロ</translation>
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
        <translation>チャンネル 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>チャンネル 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>チャンネル 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>チャンネル 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>チャンネル 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>チャンネル 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>チャンネル 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>チャンネル 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>チャンネル 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>チャンネル 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>チャンネル 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>チャンネル 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>チャンネル 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>チャンネル 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>チャンネル 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>チャンネル 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小ベロ</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大ベロ</translation>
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
        <translation>スピード</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>アフタータッチ</translation>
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
        <translation>スイング</translation>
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
        <translation>インクル</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>エクスクル</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順番</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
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
        <translation>トライアド</translation>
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
        <translation>メジャー</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>マイナー</translation>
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
</TS>
