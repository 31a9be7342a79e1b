<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Alert</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BaseProductView</name>
    <message>
        <source>Exporting configuration</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <source>Export successfully!</source>
        <translation>Export erfolgreich!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Import successfully!</source>
        <translation>Import erfolgreich!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>Fehler im Dateiformat!</translation>
    </message>
    <message>
        <source>Recovery failure! Configuration file loss</source>
        <translation>Wiederherstellung fehlgeschlagen! Konfigurationsdatei fehlt</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Wiederherstellung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Failed to send data!</source>
        <translation>Senden der Daten fehlgeschlagen!</translation>
    </message>
    <message>
        <source>save successfully!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Fail to save!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>The device could not be read. The editors stay disabled until it answers; the editor keeps trying.</source>
        <translation>Das Gerät konnte nicht gelesen werden. Die Editoren bleiben gesperrt, bis es antwortet; der Editor versucht es weiter.</translation>
    </message>
    <message>
        <source>Revert to factory Settings?</source>
        <translation>Auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Successful recovery. Click [Save All Config] to make it persistent</source>
        <translation>Wiederherstellung erfolgreich. Klicken Sie auf [Speichern], um sie dauerhaft zu übernehmen</translation>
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
        <translation>Aufgrund von Umgebungsfaktoren sind die werkseitig kalibrierten PAD-Parameter möglicherweise 
nicht für alle Situationen geeignet. Falls eine Kalibrierung nötig ist, wählen Sie andere Parameter,
bis die Pads richtig reagieren.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Schreiben der Daten fehlgeschlagen !</translation>
    </message>
</context>
<context>
    <name>ColorSelect</name>
    <message>
        <source>Color selection</source>
        <translation>Farbauswahl</translation>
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
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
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
        <translation>Drums</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>live</source>
        <translation>Live</translation>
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
        <translation>Raster</translation>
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
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Kanal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Kanal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Kanal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Kanal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Kanal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Kanal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Kanal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Kanal 16</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>Fehler im Dateiformat!</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Exporting configuration</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>KOVA</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed, it may be occupied by other process</source>
        <translation>Datei &apos;%1&apos; konnte nicht geöffnet werden, sie wird eventuell von einem anderen Prozess verwendet</translation>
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
        <translation>Arp</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Latch</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Inkl.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Exkl.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Folge</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wdh.</translation>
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
        <translation>SK/AK</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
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
        <translation>Dreikl.</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7er</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9er</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Pad-Kurve</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Anschlag</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>Pitch-Stufe</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Pad-Aftertouch</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI Out</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Konfig. exportieren</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Konfig. importieren</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Einstellungen dauerhaft im Gerät speichern,&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;damit sie nach dem Ausschalten &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;erhalten bleiben&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Importing an existing configuration file
 and overwriting the currently selected 
configuration will not be persisted </source>
        <translation>Eine vorhandene Konfigurationsdatei importieren
 und die gewählte Konfiguration überschreiben; 
sie wird nicht dauerhaft gespeichert </translation>
    </message>
    <message>
        <source>Export your current configuration as 
a configuration file</source>
        <translation>Die aktuelle Konfiguration als 
Konfigurationsdatei exportieren</translation>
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
        <translation>Werkseinstellungen werden wiederhergestellt</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Pad 1-4</source>
        <translation>Pad 1-4</translation>
    </message>
    <message>
        <source>Pad 5-8</source>
        <translation>Pad 5-8</translation>
    </message>
    <message>
        <source>Pad 9-12</source>
        <translation>Pad 9-12</translation>
    </message>
    <message>
        <source>Pad 13-16</source>
        <translation>Pad 13-16</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transp.</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Kanal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Kanal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Kanal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Kanal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Kanal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Kanal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Kanal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Kanal 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Min Vel</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Max Vel</translation>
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
        <translation>Regler 1-4</translation>
    </message>
    <message>
        <source>Knob 5-8</source>
        <translation>Regler 5-8</translation>
    </message>
    <message>
        <source>Knob 9-12</source>
        <translation>Regler 9-12</translation>
    </message>
    <message>
        <source>Knob 13-16</source>
        <translation>Regler 13-16</translation>
    </message>
    <message>
        <source>Strips/Pedal</source>
        <translation>Strips/Pedal</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>MODULATION</translation>
    </message>
    <message>
        <source>PITCH BEND</source>
        <translation>PITCH BEND</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>Sustain</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>MIDI-Monitor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Pad-Kalibrierung</translation>
    </message>
</context>
<context>
    <name>Keo25Dlg</name>
    <message>
        <source>Export success!</source>
        <translation>Export erfolgreich!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>Import erfolgreich!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>Die Konfiguration wurde auf die Werkseinstellungen zurückgesetzt, aber noch nicht dauerhaft übernommen. Klicken Sie auf Konfiguration speichern, um sie zu übernehmen</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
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
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Wert 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Schreiben der Daten fehlgeschlagen !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Konfiguration erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Hinweis zum Zurücksetzen der Konfiguration</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Wiederherstellung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Momentan</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Aftertouch</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC einzeln</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC drücken</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Knob %1</source>
        <translation>Regler %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Min Vel</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Max Vel</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Druck</translation>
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
        <translation>MIDI-Monitor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Regler[1]</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Aftertouch</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Kanal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Kanal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Kanal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Kanal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Kanal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Kanal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Kanal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Kanal 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Pad[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Momentan</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Pitch Bend</source>
        <translation>Pitch Bend</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>Sustain</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[Speichern]: Einstellungen dauerhaft im
 Gerät speichern, damit sie nach dem Ausschalten
 erhalten bleiben. Gespeichert werden alle
 Presets, nicht nur das gewählte</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Presets 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Presets 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Presets 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Presets 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>Presets 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>Presets 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>Presets 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>Presets 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Einstellungen dauerhaft im Gerät speichern,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;damit sie nach dem Ausschalten erhalten&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;bleiben. Gespeichert werden alle Presets,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;nicht nur das gewählte.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Speichern </translation>
    </message>
    <message>
        <source>SC/CH</source>
        <translation>SK/AK</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Dreikl.</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7er</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9er</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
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
        <translation>Skala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Pad-Kurve</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Pad-Aftertouch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Einstellungen dauerhaft im Gerät speichern, damit sie nach dem Ausschalten erhalten bleiben. Gespeichert werden alle Presets, nicht nur das gewählte.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Pitch-Stufe</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Anschlag</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI Out</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>Arp</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Inkl.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Exkl.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Folge</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wdh.</translation>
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
        <translation>Latch</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transp.</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Min Vel</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Max Vel</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Pad-Kalibrierung</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Regler[%1]</translation>
    </message>
    <message>
        <source>Pad[%1]</source>
        <translation>Pad[%1]</translation>
    </message>
    <message>
        <source>MCP[%1]</source>
        <translation>MCP[%1]</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Wert 2</translation>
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
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>Keo25Jiaoyan</name>
    <message>
        <source>Please ensure that the correct drum pad has been struck</source>
        <translation>Bitte stellen Sie sicher, dass das richtige Pad angeschlagen wurde</translation>
    </message>
    <message>
        <source>Calibration Complete.</source>
        <translation>Kalibrierung abgeschlossen.</translation>
    </message>
    <message>
        <source>This drum pad does not require calibration.</source>
        <translation>Dieses Pad muss nicht kalibriert werden.</translation>
    </message>
    <message>
        <source>Please continue to strike the drum pad requiring calibration</source>
        <translation>Bitte schlagen Sie weiter das zu kalibrierende Pad an</translation>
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
    <message>
        <source>MidiKeyboard</source>
        <translation>MidiKeyboard</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transp.</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Kanal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Kanal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Kanal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Kanal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Kanal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Kanal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Kanal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Kanal 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Min Vel</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Max Vel</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Anschlag</translation>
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
        <translation>Regler</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Aftertouch</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>Arp</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Inkl.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Exkl.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Folge</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wdh.</translation>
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
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Latch</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Sc/Ch</source>
        <translation>Sk/Ak</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Dreikl.</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7er</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9er</translation>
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
        <translation>Skala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>MODULATION</translation>
    </message>
    <message>
        <source>PITCH BEND</source>
        <translation>PITCH BEND</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI Out</translation>
    </message>
    <message>
        <source>SUS</source>
        <translation>SUS</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC einzeln</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC drücken</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Sustain Pedal Mode</source>
        <translation>Sustainpedal-Modus</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>MIDI-Monitor</translation>
    </message>
</context>
<context>
    <name>Keo25MiniDlg</name>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>Die Konfiguration wurde auf die Werkseinstellungen zurückgesetzt, aber noch nicht dauerhaft übernommen. Klicken Sie auf Konfiguration speichern, um sie zu übernehmen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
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
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Wert 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Schreiben der Daten fehlgeschlagen !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Konfiguration erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Hinweis zum Zurücksetzen der Konfiguration</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Wiederherstellung fehlgeschlagen!</translation>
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
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>Sustain</translation>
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
        <translation>Pitch Bend</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Kanal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Kanal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Kanal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Kanal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Kanal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Kanal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Kanal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Kanal 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[Speichern]: Einstellungen dauerhaft im
 Gerät speichern, damit sie nach dem Ausschalten
 erhalten bleiben. Gespeichert werden alle
 Presets, nicht nur das gewählte</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Presets 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Presets 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Presets 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Presets 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>Presets 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>Presets 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>Presets 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>Presets 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Einstellungen dauerhaft im Gerät speichern,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;damit sie nach dem Ausschalten erhalten&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;bleiben. Gespeichert werden alle Presets,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;nicht nur das gewählte.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Speichern </translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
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
        <translation>Skala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Dorain</source>
        <translation>Dorisch</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydisch</translation>
    </message>
    <message>
        <source>Maj-Pen</source>
        <translation>Dur-Pent.</translation>
    </message>
    <message>
        <source>Min-Pen</source>
        <translation>Moll-Pent.</translation>
    </message>
    <message>
        <source>World Ⅰ</source>
        <translation>Welt Ⅰ</translation>
    </message>
    <message>
        <source>World Ⅱ</source>
        <translation>Welt Ⅱ</translation>
    </message>
    <message>
        <source>World Ⅲ</source>
        <translation>Welt Ⅲ</translation>
    </message>
    <message>
        <source>World Ⅳ</source>
        <translation>Welt Ⅳ</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>Arp</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Inkl.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Exkl.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Folge</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wdh.</translation>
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
        <translation>Latch</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Regler[1]</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Aftertouch</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI-Monitor</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Pad[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Momentan</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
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
        <translation>Dur</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Übermäßig</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Fader[1]</source>
        <translation>Fader[1]</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Pad-Kurve</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Pad-Aftertouch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Einstellungen dauerhaft im Gerät speichern, damit sie nach dem Ausschalten erhalten bleiben. Gespeichert werden alle Presets, nicht nur das gewählte.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>Pitch-Stufe</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Anschlag</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transp.</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Min Vel</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Max Vel</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Pad-Kalibrierung</translation>
    </message>
    <message>
        <source>Unselected</source>
        <translation>Nicht gewählt</translation>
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
        <translation>Aus Datei importieren</translation>
    </message>
    <message>
        <source>Select Preset Bank</source>
        <translation>Preset-Bank wählen</translation>
    </message>
    <message>
        <source>TRIAD</source>
        <translation>DREIKLANG</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7er</translation>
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
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Wert 2</translation>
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
        <translation>Fehler im Dateiformat!</translation>
    </message>
    <message>
        <source>The SysEx data is too long to send: %1 bytes, the connection carries at most %2 bytes.</source>
        <translation>Die SysEx-Daten sind zu lang: %1 Bytes, die Verbindung überträgt höchstens %2 Bytes.</translation>
    </message>
    <message>
        <source>the MIDI output did not take it</source>
        <translation>der MIDI-Ausgang hat sie nicht angenommen</translation>
    </message>
    <message>
        <source>The SysEx data could not be sent: %1</source>
        <translation>Die SysEx-Daten konnten nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>Knob</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Regler[%1]</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Pad[%1]</source>
        <translation>Pad[%1]</translation>
    </message>
    <message>
        <source>Fader</source>
        <translation>Fader</translation>
    </message>
    <message>
        <source>Fader[%1]</source>
        <translation>Fader[%1]</translation>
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
        <translation>Verbindung mit dem Gerät konnte nicht ordnungsgemäß hergestellt werden</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>Warten auf Geräteverbindung</translation>
    </message>
    <message>
        <source>Corvane 1.4.8</source>
        <translation>Corvane 1.4.8</translation>
    </message>
    <message>
        <source>The editor for %1 is not available in this version of the program.</source>
        <translation>Der Editor für %1 ist in dieser Programmversion nicht verfügbar.</translation>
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
        <translation>Note</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Min Vel</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Max Vel</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Wert 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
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
        <translation>Programm</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>PAD%1</translation>
    </message>
    <message>
        <source>Save successfully!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>This model has no factory settings to restore</source>
        <translation>Dieses Modell hat keine Werkseinstellungen zum Wiederherstellen</translation>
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
        <translation>MIDI-Monitor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>DAW Mode</source>
        <translation>DAW-Modus</translation>
    </message>
    <message>
        <source>CC Mode</source>
        <translation>CC-Modus</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Regler[1]</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Kanal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Kanal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Kanal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Kanal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Kanal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Kanal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Kanal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Kanal 16</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Aftertouch</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Slider[1]</source>
        <translation>Fader[1]</translation>
    </message>
    <message>
        <source>DAW</source>
        <translation>DAW</translation>
    </message>
    <message>
        <source>Track Button[1][1]</source>
        <translation>Spurtaste[1][1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC einzeln</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC drücken</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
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
        <translation>Globale Taste[1]</translation>
    </message>
    <message>
        <source>Export  config</source>
        <translation>Konfig. exportieren</translation>
    </message>
    <message>
        <source>Import config</source>
        <translation>Konfig. importieren</translation>
    </message>
    <message>
        <source>Restore factory Presets</source>
        <translation>Werks-Presets wiederherstellen</translation>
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
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Wert 2</translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation>Export erfolgreich!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>Import erfolgreich!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save  to persist</source>
        <translation>Die Konfiguration wurde auf die Werkseinstellungen zurückgesetzt, aber noch nicht dauerhaft übernommen. Klicken Sie auf Speichern, um sie zu übernehmen</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Regler[%1]</translation>
    </message>
    <message>
        <source>Slider[%1]</source>
        <translation>Fader[%1]</translation>
    </message>
    <message>
        <source>Track Button[%1][%2]</source>
        <translation>Spurtaste[%1][%2]</translation>
    </message>
    <message>
        <source>Globe Button[%1]</source>
        <translation>Globale Taste[%1]</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Schreiben der Daten fehlgeschlagen !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Konfiguration erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Hinweis zum Zurücksetzen der Konfiguration</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Wiederherstellung fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>PavMixerTest</name>
    <message>
        <source>Mixer factory test</source>
        <translation>Mixer-Werkstest</translation>
    </message>
    <message>
        <source>Burn factory presets</source>
        <translation>Werks-Presets brennen</translation>
    </message>
    <message>
        <source>Connect a mixer controller, or burn the one connected.</source>
        <translation>Schließen Sie einen Mixer-Controller an oder brennen Sie den angeschlossenen.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes.</source>
        <translation>Das Werksabbild %1 fehlt oder hat nicht %2 Bytes.</translation>
    </message>
    <message>
        <source>Factory presets written and saved.</source>
        <translation>Werks-Presets geschrieben und gespeichert.</translation>
    </message>
    <message>
        <source>Writing the factory presets failed; nothing was saved.</source>
        <translation>Das Schreiben der Werks-Presets ist fehlgeschlagen; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The factory presets were written but saving them failed.</source>
        <translation>Die Werks-Presets wurden geschrieben, aber das Speichern ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The connected device is not a mixer controller; nothing was written.</source>
        <translation>Das angeschlossene Gerät ist kein Mixer-Controller; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes; nothing was written.</source>
        <translation>Das Werksabbild %1 fehlt oder hat nicht %2 Bytes; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Write the factory presets into the connected %1 and save them?</source>
        <translation>Die Werks-Presets in das angeschlossene Gerät %1 schreiben und speichern?</translation>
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
        <translation>MIDI-Monitor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Regler[1]</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Aftertouch</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Kanal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Kanal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Kanal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Kanal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Kanal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Kanal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Kanal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Kanal 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Pad[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Momentan</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Global</translation>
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
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Presets 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Presets 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Presets 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Presets 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>Presets 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>Presets 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>Presets 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>Presets 8</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Speichern </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Einstellungen dauerhaft im Gerät speichern,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;damit sie nach dem Ausschalten erhalten&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;bleiben. Gespeichert werden alle Presets,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;nicht nur das gewählte.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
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
        <translation>Pad-Kurve</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Pad-Aftertouch</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Latch</translation>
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
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transp.</translation>
    </message>
    <message>
        <source>Button[1]</source>
        <translation>Taste[1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC einzeln</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC drücken</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Pad-Kalibrierung</translation>
    </message>
    <message>
        <source>Knob1</source>
        <translation>Regler1</translation>
    </message>
    <message>
        <source>Knob2</source>
        <translation>Regler2</translation>
    </message>
    <message>
        <source>Knob3</source>
        <translation>Regler3</translation>
    </message>
    <message>
        <source>Knob4</source>
        <translation>Regler4</translation>
    </message>
    <message>
        <source>Knob5</source>
        <translation>Regler5</translation>
    </message>
    <message>
        <source>Knob6</source>
        <translation>Regler6</translation>
    </message>
    <message>
        <source>Knob7</source>
        <translation>Regler7</translation>
    </message>
    <message>
        <source>Knob8</source>
        <translation>Regler8</translation>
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
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source> - [2]</source>
        <translation> - [2]</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>PAD%1</translation>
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
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Wert 2</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Min Vel</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Max Vel</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>PavPadMin</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Min Vel</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Max Vel</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Wert 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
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
        <translation>Programm</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>PAD%1</translation>
    </message>
    <message>
        <source>Save successfully!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Pav-Pad</source>
        <translation>Pav-Pad</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI-Monitor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Pad[1]</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Kanal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Kanal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Kanal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Kanal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Kanal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Kanal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Kanal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Kanal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Kanal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Kanal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Kanal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Kanal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Kanal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Kanal 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Momentan</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Note repeat</source>
        <translation>Notenwiederholung</translation>
    </message>
    <message>
        <source>Rate+</source>
        <translation>Rate+</translation>
    </message>
    <message>
        <source>Rate-</source>
        <translation>Rate-</translation>
    </message>
    <message>
        <source>swing+</source>
        <translation>Swing+</translation>
    </message>
    <message>
        <source>swing-</source>
        <translation>Swing-</translation>
    </message>
    <message>
        <source>Pad bank+</source>
        <translation>Pad-Bank+</translation>
    </message>
    <message>
        <source>Pad bank-</source>
        <translation>Pad-Bank-</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Latch</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Global</translation>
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
        <translation>Pad-Kurve</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Aftertouch</translation>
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
        <translation>Pad-Bank</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Pad-Kalibrierung</translation>
    </message>
    <message>
        <source>Note Repeat</source>
        <translation>Notenwiederholung</translation>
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
        <translation>Raster</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Presets 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Presets 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Presets 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Presets 4</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Speichern </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Einstellungen dauerhaft im Gerät speichern,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;damit sie nach dem Ausschalten erhalten&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;bleiben. Gespeichert werden alle Presets,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;nicht nur das gewählte.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
</TS>
