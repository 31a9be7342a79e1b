<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Alert</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BaseProductView</name>
    <message>
        <source>Exporting configuration</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Export successfully!</source>
        <translation>导出成功！</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>导出失败！</translation>
    </message>
    <message>
        <source>Import successfully!</source>
        <translation>导入成功！</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>文件格式错误！</translation>
    </message>
    <message>
        <source>Recovery failure! Configuration file loss</source>
        <translation>恢复失败！配置文件丢失</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>恢复失败！</translation>
    </message>
    <message>
        <source>Failed to send data!</source>
        <translation>发送数据失败！</translation>
    </message>
    <message>
        <source>save successfully!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Fail to save!</source>
        <translation>保存失败！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>The device could not be read. The editors stay disabled until it answers; the editor keeps trying.</source>
        <translation>无法读取设备。在设备响应之前编辑器保持禁用；程序会继续尝试。</translation>
    </message>
    <message>
        <source>Revert to factory Settings?</source>
        <translation>恢复出厂设置吗？</translation>
    </message>
    <message>
        <source>Successful recovery. Click [Save All Config] to make it persistent</source>
        <translation>恢复成功。点击[保存]使其永久生效</translation>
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
        <translation>由于环境因素，出厂校准的 PAD 参数可能并不适用于所有情况。
如需校准，请选择不同的参数，
直到工作正常为止。</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>写入数据失败！</translation>
    </message>
</context>
<context>
    <name>ColorSelect</name>
    <message>
        <source>Color selection</source>
        <translation>颜色选择</translation>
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
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>门限</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>摇摆</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>样式</translation>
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
        <translation>鼓</translation>
    </message>
    <message>
        <source>key</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>live</source>
        <translation>实时</translation>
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
        <translation>时值</translation>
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
        <translation>组</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>通道 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>通道 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>通道 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>通道 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>通道 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>通道 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>通道 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>通道 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>通道 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>通道 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>通道 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>通道 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>通道 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>通道 16</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>文件格式错误！</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Exporting configuration</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>导出失败！</translation>
    </message>
</context>
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>KOVA</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed, it may be occupied by other process</source>
        <translation>打开文件“%1”失败，它可能被其他进程占用</translation>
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
        <translation>琶音</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>门限</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>八度</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>摇摆</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时值</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>锁存</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上行</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下行</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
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
        <translation>音阶/和弦</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>和弦</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>音阶</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>大调</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>小调</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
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
        <translation>三和弦</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>七和弦</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>九和弦</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>力度曲线</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>键盘曲线</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>音高步进</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>打击垫触后</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>踏板</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI 输出</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>导入配置</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;将设置保存到设备中，&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;使当前设置在关机后 &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;仍然保留&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Importing an existing configuration file
 and overwriting the currently selected 
configuration will not be persisted </source>
        <translation>导入现有的配置文件
并覆盖当前选中的配置，
不会永久保存 </translation>
    </message>
    <message>
        <source>Export your current configuration as 
a configuration file</source>
        <translation>将当前配置导出为
配置文件</translation>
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
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Pad 1-4</source>
        <translation>打击垫 1-4</translation>
    </message>
    <message>
        <source>Pad 5-8</source>
        <translation>打击垫 5-8</translation>
    </message>
    <message>
        <source>Pad 9-12</source>
        <translation>打击垫 9-12</translation>
    </message>
    <message>
        <source>Pad 13-16</source>
        <translation>打击垫 13-16</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>移调</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>通道 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>通道 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>通道 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>通道 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>通道 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>通道 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>通道 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>通道 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>通道 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>通道 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>通道 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>通道 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>通道 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>通道 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大值</translation>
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
        <translation>旋钮 1-4</translation>
    </message>
    <message>
        <source>Knob 5-8</source>
        <translation>旋钮 5-8</translation>
    </message>
    <message>
        <source>Knob 9-12</source>
        <translation>旋钮 9-12</translation>
    </message>
    <message>
        <source>Knob 13-16</source>
        <translation>旋钮 13-16</translation>
    </message>
    <message>
        <source>Strips/Pedal</source>
        <translation>触条/踏板</translation>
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
        <translation>调制</translation>
    </message>
    <message>
        <source>PITCH BEND</source>
        <translation>弯音</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>延音</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>走带控制</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>MIDI 监视</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>打击垫校准模式</translation>
    </message>
</context>
<context>
    <name>Keo25Dlg</name>
    <message>
        <source>Export success!</source>
        <translation>导出成功！</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>导出失败！</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>导入成功！</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>确定恢复出厂设置吗？</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>配置已恢复为出厂设置，但尚未保存。请点击“保存配置”以保存。</translation>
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
        <translation>音符</translation>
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
        <translation>值 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>值 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>音色</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>写入数据失败！</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>配置保存成功！</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>恢复出厂提示</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>恢复失败！</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 切换</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>瞬时</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>触后</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC 单次</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC 按压</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Knob %1</source>
        <translation>旋钮 %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>松开</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>按下</translation>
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
        <translation>MIDI 监视</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>旋钮[1]</translation>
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
        <translation>触后</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>通道 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>通道 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>通道 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>通道 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>通道 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>通道 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>通道 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>通道 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>通道 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>通道 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>通道 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>通道 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>通道 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>通道 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>打击垫[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 切换</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>瞬时</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>音色</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>组合 MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Pitch Bend</source>
        <translation>弯音</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>踏板</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下行</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上行</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>延音</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[保存]：将设置保存到设备中，
使其在关机后仍然保留。
保存的是全部预设，
而不仅是当前选中的预设</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>预设 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>预设 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>预设 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>预设 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>预设 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>预设 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>预设 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>预设 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;将设置保存到设备中，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;使当前设置在关机后仍然保留。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;保存的是全部预设，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;而不仅是当前选中的预设。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>保存</translation>
    </message>
    <message>
        <source>SC/CH</source>
        <translation>音阶/和弦</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>三和弦</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>七和弦</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>九和弦</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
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
        <translation>音阶</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>大调</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>小调</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>和弦</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>力度曲线</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>打击垫触后</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;将设置保存到设备中，使其在关机后仍然保留。保存的是全部预设，而不仅是当前选中的预设。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>音高步进</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>键盘曲线</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI 输出</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>琶音</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>门限</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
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
        <translation>锁存</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>八度</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>摇摆</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时值</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>调制</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>移调</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>打击垫校准模式</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>旋钮[%1]</translation>
    </message>
    <message>
        <source>Pad[%1]</source>
        <translation>打击垫[%1]</translation>
    </message>
    <message>
        <source>MCP[%1]</source>
        <translation>MCP[%1]</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>值 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>值 2</translation>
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
        <translation>请确认敲击的是正确的打击垫</translation>
    </message>
    <message>
        <source>Calibration Complete.</source>
        <translation>校准完成。</translation>
    </message>
    <message>
        <source>This drum pad does not require calibration.</source>
        <translation>此打击垫无需校准。</translation>
    </message>
    <message>
        <source>Please continue to strike the drum pad requiring calibration</source>
        <translation>请继续敲击需要校准的打击垫</translation>
    </message>
</context>
<context>
    <name>Keo25Mini</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>MidiKeyboard</source>
        <translation>MidiKeyboard</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>移调</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>八度</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>通道 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>通道 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>通道 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>通道 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>通道 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>通道 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>通道 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>通道 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>通道 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>通道 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>通道 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>通道 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>通道 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>通道 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>键盘曲线</translation>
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
        <translation>旋钮</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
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
        <translation>类型</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>触后</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>琶音</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>摇摆</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>门限</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上行</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下行</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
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
        <translation>速度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时值</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>锁存</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Sc/Ch</source>
        <translation>音阶/和弦</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>和弦</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>三和弦</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>七和弦</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>九和弦</translation>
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
        <translation>音阶</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>大调</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>小调</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>调制</translation>
    </message>
    <message>
        <source>PITCH BEND</source>
        <translation>弯音</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>踏板</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI 输出</translation>
    </message>
    <message>
        <source>SUS</source>
        <translation>延音</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC 单次</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 切换</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC 按压</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>音色</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Sustain Pedal Mode</source>
        <translation>延音踏板模式</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>MIDI 监视</translation>
    </message>
</context>
<context>
    <name>Keo25MiniDlg</name>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>确定恢复出厂设置吗？</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>配置已恢复为出厂设置，但尚未保存。请点击“保存配置”以保存。</translation>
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
        <translation>音符</translation>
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
        <translation>值 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>值 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>音色</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>写入数据失败！</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>配置保存成功！</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>恢复出厂提示</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>恢复失败！</translation>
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
        <translation>清除</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>延音</translation>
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
        <translation>弯音</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>通道 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>通道 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>通道 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>通道 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>通道 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>通道 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>通道 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>通道 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>通道 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>通道 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>通道 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>通道 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>通道 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>通道 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>踏板</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下行</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上行</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[保存]：将设置保存到设备中，
使其在关机后仍然保留。
保存的是全部预设，
而不仅是当前选中的预设</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>预设 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>预设 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>预设 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>预设 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>预设 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>预设 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>预设 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>预设 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;将设置保存到设备中，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;使当前设置在关机后仍然保留。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;保存的是全部预设，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;而不仅是当前选中的预设。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>音色</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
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
        <translation>音阶</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>大调</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>小调</translation>
    </message>
    <message>
        <source>Dorain</source>
        <translation>多利亚</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>利底亚</translation>
    </message>
    <message>
        <source>Maj-Pen</source>
        <translation>大调五声</translation>
    </message>
    <message>
        <source>Min-Pen</source>
        <translation>小调五声</translation>
    </message>
    <message>
        <source>World Ⅰ</source>
        <translation>世界 Ⅰ</translation>
    </message>
    <message>
        <source>World Ⅱ</source>
        <translation>世界 Ⅱ</translation>
    </message>
    <message>
        <source>World Ⅲ</source>
        <translation>世界 Ⅲ</translation>
    </message>
    <message>
        <source>World Ⅳ</source>
        <translation>世界 Ⅳ</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>琶音</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>门限</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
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
        <translation>锁存</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>八度</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>摇摆</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时值</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>调制</translation>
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
        <translation>旋钮[1]</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>触后</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI 监视</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>打击垫[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 切换</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>瞬时</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>音色</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>组合 MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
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
        <translation>大</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>减</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>增</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>和弦</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Fader[1]</source>
        <translation>推子[1]</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>力度曲线</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>打击垫触后</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;将设置保存到设备中，使其在关机后仍然保留。保存的是全部预设，而不仅是当前选中的预设。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>音高步进</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>键盘曲线</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>移调</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>打击垫校准模式</translation>
    </message>
    <message>
        <source>Unselected</source>
        <translation>未选择</translation>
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
        <translation>从本地导入</translation>
    </message>
    <message>
        <source>Select Preset Bank</source>
        <translation>选择预设库</translation>
    </message>
    <message>
        <source>TRIAD</source>
        <translation>三和弦</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>七和弦</translation>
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
        <translation>值 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>值 2</translation>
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
        <translation>文件格式错误！</translation>
    </message>
    <message>
        <source>The SysEx data is too long to send: %1 bytes, the connection carries at most %2 bytes.</source>
        <translation>SysEx 数据过长：%1 字节，连接最多只能传输 %2 字节。</translation>
    </message>
    <message>
        <source>the MIDI output did not take it</source>
        <translation>MIDI 输出未接受</translation>
    </message>
    <message>
        <source>The SysEx data could not be sent: %1</source>
        <translation>无法发送 SysEx 数据：%1</translation>
    </message>
    <message>
        <source>Knob</source>
        <translation>旋钮</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>旋钮[%1]</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>打击垫</translation>
    </message>
    <message>
        <source>Pad[%1]</source>
        <translation>打击垫[%1]</translation>
    </message>
    <message>
        <source>Fader</source>
        <translation>推子</translation>
    </message>
    <message>
        <source>Fader[%1]</source>
        <translation>推子[%1]</translation>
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
        <translation>无法正确连接到设备</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>等待设备连接</translation>
    </message>
    <message>
        <source>Corvane 1.4.8</source>
        <translation>Corvane 1.4.8</translation>
    </message>
    <message>
        <source>The editor for %1 is not available in this version of the program.</source>
        <translation>此版本的程序不提供 %1 的编辑器。</translation>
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
        <translation>音符</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>值 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>值 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上行</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下行</translation>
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
        <translation>音色</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>打击垫%1</translation>
    </message>
    <message>
        <source>Save successfully!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>This model has no factory settings to restore</source>
        <translation>此型号没有可恢复的出厂设置</translation>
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
        <translation>MIDI 监视</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>DAW Mode</source>
        <translation>DAW 模式</translation>
    </message>
    <message>
        <source>CC Mode</source>
        <translation>CC 模式</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>旋钮[1]</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>通道 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>通道 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>通道 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>通道 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>通道 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>通道 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>通道 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>通道 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>通道 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>通道 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>通道 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>通道 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>通道 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>通道 16</translation>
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
        <translation>最慢</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>触后</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Slider[1]</source>
        <translation>推子[1]</translation>
    </message>
    <message>
        <source>DAW</source>
        <translation>DAW</translation>
    </message>
    <message>
        <source>Track Button[1][1]</source>
        <translation>轨道按钮[1][1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC 单次</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 切换</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC 按压</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>音色</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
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
        <translation>全局按钮[1]</translation>
    </message>
    <message>
        <source>Export  config</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Import config</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Restore factory Presets</source>
        <translation>恢复出厂预设</translation>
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
        <translation>值 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>值 2</translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation>导出成功！</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>导出失败！</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>导入成功！</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>确定恢复出厂设置吗？</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save  to persist</source>
        <translation>配置已恢复为出厂设置，但尚未保存。请点击“保存”以保存。</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>旋钮[%1]</translation>
    </message>
    <message>
        <source>Slider[%1]</source>
        <translation>推子[%1]</translation>
    </message>
    <message>
        <source>Track Button[%1][%2]</source>
        <translation>轨道按钮[%1][%2]</translation>
    </message>
    <message>
        <source>Globe Button[%1]</source>
        <translation>全局按钮[%1]</translation>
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
        <translation>写入数据失败！</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>配置保存成功！</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>恢复出厂提示</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>恢复失败！</translation>
    </message>
</context>
<context>
    <name>PavMixerTest</name>
    <message>
        <source>Mixer factory test</source>
        <translation>调音台出厂测试</translation>
    </message>
    <message>
        <source>Burn factory presets</source>
        <translation>烧录出厂预设</translation>
    </message>
    <message>
        <source>Connect a mixer controller, or burn the one connected.</source>
        <translation>请连接调音台控制器，或烧录已连接的设备。</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes.</source>
        <translation>出厂镜像 %1 缺失或大小不是 %2 字节。</translation>
    </message>
    <message>
        <source>Factory presets written and saved.</source>
        <translation>出厂预设已写入并保存。</translation>
    </message>
    <message>
        <source>Writing the factory presets failed; nothing was saved.</source>
        <translation>写入出厂预设失败；未保存任何内容。</translation>
    </message>
    <message>
        <source>The factory presets were written but saving them failed.</source>
        <translation>出厂预设已写入，但保存失败。</translation>
    </message>
    <message>
        <source>The connected device is not a mixer controller; nothing was written.</source>
        <translation>连接的设备不是调音台控制器；未写入任何内容。</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes; nothing was written.</source>
        <translation>出厂镜像 %1 缺失或大小不是 %2 字节；未写入任何内容。</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>未写入任何内容。</translation>
    </message>
    <message>
        <source>Write the factory presets into the connected %1 and save them?</source>
        <translation>将出厂预设写入已连接的 %1 并保存吗？</translation>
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
        <translation>MIDI 监视</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>旋钮[1]</translation>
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
        <translation>触后</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>通道 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>通道 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>通道 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>通道 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>通道 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>通道 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>通道 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>通道 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>通道 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>通道 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>通道 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>通道 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>通道 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>通道 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>打击垫[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 切换</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>瞬时</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>音色</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>组合 MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>全局</translation>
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
        <translation>速度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时值</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>预设 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>预设 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>预设 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>预设 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>预设 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>预设 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>预设 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>预设 8</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;将设置保存到设备中，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;使当前设置在关机后仍然保留。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;保存的是全部预设，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;而不仅是当前选中的预设。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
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
        <translation>力度曲线</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>打击垫触后</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>摇摆</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>锁存</translation>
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
        <translation>八度</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>移调</translation>
    </message>
    <message>
        <source>Button[1]</source>
        <translation>按钮[1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC 单次</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC 按压</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>打击垫校准模式</translation>
    </message>
    <message>
        <source>Knob1</source>
        <translation>旋钮1</translation>
    </message>
    <message>
        <source>Knob2</source>
        <translation>旋钮2</translation>
    </message>
    <message>
        <source>Knob3</source>
        <translation>旋钮3</translation>
    </message>
    <message>
        <source>Knob4</source>
        <translation>旋钮4</translation>
    </message>
    <message>
        <source>Knob5</source>
        <translation>旋钮5</translation>
    </message>
    <message>
        <source>Knob6</source>
        <translation>旋钮6</translation>
    </message>
    <message>
        <source>Knob7</source>
        <translation>旋钮7</translation>
    </message>
    <message>
        <source>Knob8</source>
        <translation>旋钮8</translation>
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
        <translation>保存成功！</translation>
    </message>
    <message>
        <source> - [2]</source>
        <translation> - [2]</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>打击垫%1</translation>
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
        <translation>值 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>值 2</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上行</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下行</translation>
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
        <translation>音符</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>值 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>值 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上行</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下行</translation>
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
        <translation>音色</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>打击垫%1</translation>
    </message>
    <message>
        <source>Save successfully!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Pav-Pad</source>
        <translation>Pav-Pad</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI 监视</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>打击垫[1]</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>通道 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>通道 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>通道 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>通道 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>通道 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>通道 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>通道 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>通道 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>通道 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>通道 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>通道 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>通道 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>通道 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>通道 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC 切换</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>瞬时</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>打击垫</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Note repeat</source>
        <translation>音符重复</translation>
    </message>
    <message>
        <source>Rate+</source>
        <translation>速率+</translation>
    </message>
    <message>
        <source>Rate-</source>
        <translation>速率-</translation>
    </message>
    <message>
        <source>swing+</source>
        <translation>摇摆+</translation>
    </message>
    <message>
        <source>swing-</source>
        <translation>摇摆-</translation>
    </message>
    <message>
        <source>Pad bank+</source>
        <translation>打击垫库+</translation>
    </message>
    <message>
        <source>Pad bank-</source>
        <translation>打击垫库-</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>锁存</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>全局</translation>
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
        <translation>力度曲线</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>触后</translation>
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
        <translation>打击垫库</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>打击垫校准模式</translation>
    </message>
    <message>
        <source>Note Repeat</source>
        <translation>音符重复</translation>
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
        <translation>时值</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>摇摆</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>预设 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>预设 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>预设 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>预设 4</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;将设置保存到设备中，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;使当前设置在关机后仍然保留。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;保存的是全部预设，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;而不仅是当前选中的预设。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
</TS>
