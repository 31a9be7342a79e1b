<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Alert</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>BaseProductView</name>
    <message>
        <source>Exporting configuration</source>
        <translation>Esportazione della configurazione</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>Importazione della configurazione</translation>
    </message>
    <message>
        <source>Export successfully!</source>
        <translation>Esportazione riuscita!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Esportazione non riuscita!</translation>
    </message>
    <message>
        <source>Import successfully!</source>
        <translation>Importazione riuscita!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>Errore nel formato del file!</translation>
    </message>
    <message>
        <source>Recovery failure! Configuration file loss</source>
        <translation>Ripristino non riuscito! File di configurazione mancante</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Ripristino non riuscito!</translation>
    </message>
    <message>
        <source>Failed to send data!</source>
        <translation>Invio dei dati non riuscito!</translation>
    </message>
    <message>
        <source>save successfully!</source>
        <translation>Salvataggio riuscito!</translation>
    </message>
    <message>
        <source>Fail to save!</source>
        <translation>Salvataggio non riuscito!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>The device could not be read. The editors stay disabled until it answers; the editor keeps trying.</source>
        <translation>Impossibile leggere il dispositivo. Gli editor restano disattivati finché non risponde; l&apos;editor continua a riprovare.</translation>
    </message>
    <message>
        <source>Revert to factory Settings?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>Successful recovery. Click [Save All Config] to make it persistent</source>
        <translation>Ripristino riuscito. Fai clic su [Salva] per renderlo permanente</translation>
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
        <translation>A causa di fattori ambientali, i parametri PAD calibrati in fabbrica potrebbero non essere adatti 
a tutte le situazioni. Se serve una calibrazione, scegli parametri diversi
finché il funzionamento non è corretto.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Scrittura dei dati non riuscita!</translation>
    </message>
</context>
<context>
    <name>ColorSelect</name>
    <message>
        <source>Color selection</source>
        <translation>Selezione del colore</translation>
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
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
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
        <translation>Batteria</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Tasti</translation>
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
        <translation>Valore</translation>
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
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canale 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canale 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canale 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canale 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canale 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canale 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canale 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canale 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canale 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canale 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canale 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canale 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canale 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canale 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canale 16</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>Importazione della configurazione</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>Errore nel formato del file!</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Exporting configuration</source>
        <translation>Esportazione della configurazione</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Esportazione non riuscita!</translation>
    </message>
</context>
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
</context>
<context>
    <name>KOVA</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed, it may be occupied by other process</source>
        <translation>Impossibile aprire il file &apos;%1&apos;; potrebbe essere in uso da un altro processo</translation>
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
        <translation>Modo</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Ottava</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Latch</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinc.</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Incl.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Escl.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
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
        <translation>SC/AC</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accordo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Magg.</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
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
        <translation>Triade</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7a</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9a</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Globale</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Curva pad</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Curva t.</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Aftertouch pad</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedale</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI Out</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Salva config</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Esporta config</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importa config</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Salva le impostazioni nel dispositivo affinché&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;le impostazioni attuali restino dopo &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;lo spegnimento&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Importing an existing configuration file
 and overwriting the currently selected 
configuration will not be persisted </source>
        <translation>Importa un file di configurazione esistente
 e sovrascrive la configurazione selezionata; 
non viene resa permanente </translation>
    </message>
    <message>
        <source>Export your current configuration as 
a configuration file</source>
        <translation>Esporta la configurazione attuale come 
file di configurazione</translation>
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
        <translation>Ripristino delle impostazioni di fabbrica in corso</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>Gruppo</translation>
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
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Trasp.</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canale 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canale 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canale 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canale 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canale 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canale 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canale 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canale 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canale 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canale 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canale 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canale 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canale 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canale 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canale 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel max</translation>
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
        <translation>Manopola 1-4</translation>
    </message>
    <message>
        <source>Knob 5-8</source>
        <translation>Manopola 5-8</translation>
    </message>
    <message>
        <source>Knob 9-12</source>
        <translation>Manopola 9-12</translation>
    </message>
    <message>
        <source>Knob 13-16</source>
        <translation>Manopola 13-16</translation>
    </message>
    <message>
        <source>Strips/Pedal</source>
        <translation>Strisce/Pedale</translation>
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
        <translation>MODULAZIONE</translation>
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
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Trasporto</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>Monitor MIDI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibrazione pad</translation>
    </message>
</context>
<context>
    <name>Keo25Dlg</name>
    <message>
        <source>Export success!</source>
        <translation>Esportazione riuscita!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Esportazione non riuscita!</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>Importazione riuscita!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>La configurazione è stata ripristinata alle impostazioni di fabbrica ma non è stata resa permanente. Fai clic su Salva config per renderla permanente</translation>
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
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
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
        <translation>Valore 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valore 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Scrittura dei dati non riuscita!</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Configurazione salvata correttamente!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Avviso ripristino configurazione</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Ripristino non riuscito!</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Moment.</translation>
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
        <translation>Orario</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC singolo</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC pressione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canale %1</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Knob %1</source>
        <translation>Manopola %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vel.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel max</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Rilascio</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pressione</translation>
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
        <translation>Monitor MIDI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Manopola[1]</translation>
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
        <translation>Vel.</translation>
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
        <translation>Nota</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canale 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canale 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canale 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canale 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canale 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canale 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canale 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canale 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canale 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canale 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canale 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canale 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canale 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canale 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canale 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non definito</translation>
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
        <translation>Moment.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Pitch Bend</source>
        <translation>Pitch bend</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedale</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>Sustain</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[Salva]: salva le impostazioni nel
 dispositivo affinché restino dopo lo
 spegnimento. Salva tutti i preset,
 non solo quello selezionato</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Preset 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Preset 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Preset 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Preset 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>Preset 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>Preset 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>Preset 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>Preset 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Salva le impostazioni nel dispositivo affinché&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;le impostazioni attuali restino dopo lo&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;spegnimento. Salva tutti i preset, non solo&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;quello selezionato.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Salva </translation>
    </message>
    <message>
        <source>SC/CH</source>
        <translation>SC/AC</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Triade</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7a</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9a</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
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
        <translation>Scala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Magg.</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accordo</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilità</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Curva pad</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Aftertouch pad</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Salva le impostazioni nel dispositivo affinché restino dopo lo spegnimento. Salva tutti i preset, non solo quello selezionato.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Passo</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Curva t.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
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
        <translation>Modo</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Incl.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Escl.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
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
        <translation>Ottava</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinc.</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulazione</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Trasp.</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel max</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibrazione pad</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Manopola[%1]</translation>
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
        <translation>Valore 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valore 2</translation>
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
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
</context>
<context>
    <name>Keo25Jiaoyan</name>
    <message>
        <source>Please ensure that the correct drum pad has been struck</source>
        <translation>Assicurati di aver colpito il pad corretto</translation>
    </message>
    <message>
        <source>Calibration Complete.</source>
        <translation>Calibrazione completata.</translation>
    </message>
    <message>
        <source>This drum pad does not require calibration.</source>
        <translation>Questo pad non richiede calibrazione.</translation>
    </message>
    <message>
        <source>Please continue to strike the drum pad requiring calibration</source>
        <translation>Continua a colpire il pad da calibrare</translation>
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
    <message>
        <source>MidiKeyboard</source>
        <translation>MidiKeyboard</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Trasp.</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Ottava</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canale 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canale 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canale 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canale 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canale 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canale 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canale 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canale 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canale 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canale 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canale 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canale 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canale 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canale 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canale 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel max</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Curva t.</translation>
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
        <translation>Manopola</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Massima</translation>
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
        <translation>Vel.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Aftertouch</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>Arp</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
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
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Incl.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Escl.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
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
        <translation>Valore</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Latch</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinc.</translation>
    </message>
    <message>
        <source>Sc/Ch</source>
        <translation>Sc/Ac</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accordo</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Triade</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7a</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9a</translation>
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
        <translation>Scala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Magg.</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Globale</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>MODULAZIONE</translation>
    </message>
    <message>
        <source>PITCH BEND</source>
        <translation>PITCH BEND</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedale</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruttore</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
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
        <translation>CC singolo</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC pressione</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Sustain Pedal Mode</source>
        <translation>Modalità pedale sustain</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>Monitor MIDI</translation>
    </message>
</context>
<context>
    <name>Keo25MiniDlg</name>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>La configurazione è stata ripristinata alle impostazioni di fabbrica ma non è stata resa permanente. Fai clic su Salva config per renderla permanente</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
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
        <translation>Nota</translation>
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
        <translation>Valore 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valore 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Scrittura dei dati non riuscita!</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Configurazione salvata correttamente!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Avviso ripristino configurazione</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Ripristino non riuscito!</translation>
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
        <translation>Cancella</translation>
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
        <translation>Pitch bend</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canale 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canale 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canale 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canale 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canale 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canale 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canale 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canale 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canale 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canale 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canale 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canale 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canale 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canale 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canale 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedale</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruttore</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[Salva]: salva le impostazioni nel
 dispositivo affinché restino dopo lo
 spegnimento. Salva tutti i preset,
 non solo quello selezionato</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Preset 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Preset 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Preset 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Preset 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>Preset 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>Preset 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>Preset 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>Preset 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Salva le impostazioni nel dispositivo affinché&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;le impostazioni attuali restino dopo lo&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;spegnimento. Salva tutti i preset, non solo&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;quello selezionato.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Salva </translation>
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
        <translation>Tipo</translation>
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
        <translation>Scala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Magg.</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>Dorain</source>
        <translation>Dorico</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lidio</translation>
    </message>
    <message>
        <source>Maj-Pen</source>
        <translation>Pent. magg.</translation>
    </message>
    <message>
        <source>Min-Pen</source>
        <translation>Pent. min.</translation>
    </message>
    <message>
        <source>World Ⅰ</source>
        <translation>Mondo Ⅰ</translation>
    </message>
    <message>
        <source>World Ⅱ</source>
        <translation>Mondo Ⅱ</translation>
    </message>
    <message>
        <source>World Ⅲ</source>
        <translation>Mondo Ⅲ</translation>
    </message>
    <message>
        <source>World Ⅳ</source>
        <translation>Mondo Ⅳ</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>Arp</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Incl.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Escl.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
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
        <translation>Ottava</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinc.</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulazione</translation>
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
        <translation>Manopola[1]</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vel.</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Aftertouch</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>Monitor MIDI</translation>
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
        <translation>Moment.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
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
        <translation>Magg.</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Dim.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aum.</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accordo</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Fader[1]</source>
        <translation>Fader[1]</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Globale</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Curva pad</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Aftertouch pad</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Salva le impostazioni nel dispositivo affinché restino dopo lo spegnimento. Salva tutti i preset, non solo quello selezionato.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Curva t.</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Trasp.</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel max</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibrazione pad</translation>
    </message>
    <message>
        <source>Unselected</source>
        <translation>Non selezionato</translation>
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
        <translation>Importa da file</translation>
    </message>
    <message>
        <source>Select Preset Bank</source>
        <translation>Scegli banco preset</translation>
    </message>
    <message>
        <source>TRIAD</source>
        <translation>TRIADE</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7a</translation>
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
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Valore 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valore 2</translation>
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
        <translation>Errore nel formato del file!</translation>
    </message>
    <message>
        <source>The SysEx data is too long to send: %1 bytes, the connection carries at most %2 bytes.</source>
        <translation>I dati SysEx sono troppo lunghi: %1 byte, la connessione ne trasporta al massimo %2.</translation>
    </message>
    <message>
        <source>the MIDI output did not take it</source>
        <translation>l&apos;uscita MIDI non li ha accettati</translation>
    </message>
    <message>
        <source>The SysEx data could not be sent: %1</source>
        <translation>Impossibile inviare i dati SysEx: %1</translation>
    </message>
    <message>
        <source>Knob</source>
        <translation>Manopola</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Manopola[%1]</translation>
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
        <translation>Impossibile connettersi correttamente al dispositivo</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>In attesa della connessione di un dispositivo</translation>
    </message>
    <message>
        <source>Corvane 1.4.8</source>
        <translation>Corvane 1.4.8</translation>
    </message>
    <message>
        <source>The editor for %1 is not available in this version of the program.</source>
        <translation>L&apos;editor per %1 non è disponibile in questa versione del programma.</translation>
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
        <translation>Nota</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel max</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Valore 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valore 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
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
        <translation>Prog.</translation>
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
        <translation>Salvataggio riuscito!</translation>
    </message>
    <message>
        <source>This model has no factory settings to restore</source>
        <translation>Questo modello non ha impostazioni di fabbrica da ripristinare</translation>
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
        <translation>Monitor MIDI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>DAW Mode</source>
        <translation>Modo DAW</translation>
    </message>
    <message>
        <source>CC Mode</source>
        <translation>Modo CC</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Manopola[1]</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vel.</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canale 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canale 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canale 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canale 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canale 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canale 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canale 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canale 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canale 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canale 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canale 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canale 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canale 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canale 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canale 16</translation>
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
        <translation>Minima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Massima</translation>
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
        <translation>Nota</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Slider[1]</source>
        <translation>Cursore[1]</translation>
    </message>
    <message>
        <source>DAW</source>
        <translation>DAW</translation>
    </message>
    <message>
        <source>Track Button[1][1]</source>
        <translation>Tasto traccia[1][1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC singolo</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC pressione</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Utente</translation>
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
        <translation>Tasto globale[1]</translation>
    </message>
    <message>
        <source>Export  config</source>
        <translation>Esporta config</translation>
    </message>
    <message>
        <source>Import config</source>
        <translation>Importa config</translation>
    </message>
    <message>
        <source>Restore factory Presets</source>
        <translation>Ripristina preset di fabbrica</translation>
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
        <translation>Valore 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valore 2</translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation>Esportazione riuscita!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Esportazione non riuscita!</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>Importazione riuscita!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save  to persist</source>
        <translation>La configurazione è stata ripristinata alle impostazioni di fabbrica ma non è stata resa permanente. Fai clic su Salva per renderla permanente</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Manopola[%1]</translation>
    </message>
    <message>
        <source>Slider[%1]</source>
        <translation>Cursore[%1]</translation>
    </message>
    <message>
        <source>Track Button[%1][%2]</source>
        <translation>Tasto traccia[%1][%2]</translation>
    </message>
    <message>
        <source>Globe Button[%1]</source>
        <translation>Tasto globale[%1]</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Scrittura dei dati non riuscita!</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Configurazione salvata correttamente!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Avviso ripristino configurazione</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Ripristino non riuscito!</translation>
    </message>
</context>
<context>
    <name>PavMixerTest</name>
    <message>
        <source>Mixer factory test</source>
        <translation>Test di fabbrica del mixer</translation>
    </message>
    <message>
        <source>Burn factory presets</source>
        <translation>Scrivi preset di fabbrica</translation>
    </message>
    <message>
        <source>Connect a mixer controller, or burn the one connected.</source>
        <translation>Collega un controller mixer o scrivi quello collegato.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes.</source>
        <translation>L&apos;immagine di fabbrica %1 manca o non è di %2 byte.</translation>
    </message>
    <message>
        <source>Factory presets written and saved.</source>
        <translation>Preset di fabbrica scritti e salvati.</translation>
    </message>
    <message>
        <source>Writing the factory presets failed; nothing was saved.</source>
        <translation>Scrittura dei preset di fabbrica non riuscita; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The factory presets were written but saving them failed.</source>
        <translation>I preset di fabbrica sono stati scritti ma il salvataggio non è riuscito.</translation>
    </message>
    <message>
        <source>The connected device is not a mixer controller; nothing was written.</source>
        <translation>Il dispositivo collegato non è un controller mixer; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes; nothing was written.</source>
        <translation>L&apos;immagine di fabbrica %1 manca o non è di %2 byte; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Write the factory presets into the connected %1 and save them?</source>
        <translation>Scrivere i preset di fabbrica nel %1 collegato e salvarli?</translation>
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
        <translation>Monitor MIDI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Manopola[1]</translation>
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
        <translation>Vel.</translation>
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
        <translation>Nota</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canale 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canale 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canale 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canale 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canale 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canale 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canale 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canale 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canale 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canale 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canale 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canale 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canale 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canale 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canale 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non definito</translation>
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
        <translation>Moment.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Globale</translation>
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
        <translation>Valore</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Preset 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Preset 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Preset 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Preset 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>Preset 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>Preset 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>Preset 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>Preset 8</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Salva </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Salva le impostazioni nel dispositivo affinché&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;le impostazioni attuali restino dopo lo&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;spegnimento. Salva tutti i preset, non solo&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;quello selezionato.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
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
        <translation>Curva pad</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Aftertouch pad</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinc.</translation>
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
        <translation>Ottava</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Trasp.</translation>
    </message>
    <message>
        <source>Button[1]</source>
        <translation>Tasto[1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC singolo</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC pressione</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibrazione pad</translation>
    </message>
    <message>
        <source>Knob1</source>
        <translation>Manopola1</translation>
    </message>
    <message>
        <source>Knob2</source>
        <translation>Manopola2</translation>
    </message>
    <message>
        <source>Knob3</source>
        <translation>Manopola3</translation>
    </message>
    <message>
        <source>Knob4</source>
        <translation>Manopola4</translation>
    </message>
    <message>
        <source>Knob5</source>
        <translation>Manopola5</translation>
    </message>
    <message>
        <source>Knob6</source>
        <translation>Manopola6</translation>
    </message>
    <message>
        <source>Knob7</source>
        <translation>Manopola7</translation>
    </message>
    <message>
        <source>Knob8</source>
        <translation>Manopola8</translation>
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
        <translation>Salvataggio riuscito!</translation>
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
        <translation>Valore 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valore 2</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel max</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
</context>
<context>
    <name>PavPadMin</name>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel max</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Valore 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valore 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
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
        <translation>Prog.</translation>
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
        <translation>Salvataggio riuscito!</translation>
    </message>
    <message>
        <source>Pav-Pad</source>
        <translation>Pav-Pad</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>Monitor MIDI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Pad[1]</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canale 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canale 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canale 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canale 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canale 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canale 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canale 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canale 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canale 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canale 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canale 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canale 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canale 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canale 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canale 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canale 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Moment.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Note repeat</source>
        <translation>Ripetizione note</translation>
    </message>
    <message>
        <source>Rate+</source>
        <translation>Velocità+</translation>
    </message>
    <message>
        <source>Rate-</source>
        <translation>Velocità-</translation>
    </message>
    <message>
        <source>swing+</source>
        <translation>swing+</translation>
    </message>
    <message>
        <source>swing-</source>
        <translation>swing-</translation>
    </message>
    <message>
        <source>Pad bank+</source>
        <translation>Banco pad+</translation>
    </message>
    <message>
        <source>Pad bank-</source>
        <translation>Banco pad-</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Latch</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globale</translation>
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
        <translation>Curva pad</translation>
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
        <translation>Banco</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibrazione pad</translation>
    </message>
    <message>
        <source>Note Repeat</source>
        <translation>Ripetizione note</translation>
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
        <translation>Valore</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinc.</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Preset 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Preset 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Preset 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Preset 4</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Salva </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Salva le impostazioni nel dispositivo affinché&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;le impostazioni attuali restino dopo lo&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;spegnimento. Salva tutti i preset, non solo&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;quello selezionato.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
</TS>
