<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Alert</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BaseProductView</name>
    <message>
        <source>Exporting configuration</source>
        <translation>Exportando configuração</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>Importando configuração</translation>
    </message>
    <message>
        <source>Export successfully!</source>
        <translation>Exportação bem-sucedida!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Falha na exportação!</translation>
    </message>
    <message>
        <source>Import successfully!</source>
        <translation>Importação bem-sucedida!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Falha na importação!</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>Erro no formato do arquivo!</translation>
    </message>
    <message>
        <source>Recovery failure! Configuration file loss</source>
        <translation>Falha na restauração! Arquivo de configuração ausente</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Falha na restauração!</translation>
    </message>
    <message>
        <source>Failed to send data!</source>
        <translation>Falha ao enviar os dados!</translation>
    </message>
    <message>
        <source>save successfully!</source>
        <translation>Salvo com sucesso!</translation>
    </message>
    <message>
        <source>Fail to save!</source>
        <translation>Falha ao salvar!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>The device could not be read. The editors stay disabled until it answers; the editor keeps trying.</source>
        <translation>Não foi possível ler o dispositivo. Os editores ficam desativados até que ele responda; o editor continua tentando.</translation>
    </message>
    <message>
        <source>Revert to factory Settings?</source>
        <translation>Restaurar as configurações de fábrica?</translation>
    </message>
    <message>
        <source>Successful recovery. Click [Save All Config] to make it persistent</source>
        <translation>Restauração concluída. Clique em [Salvar] para torná-la permanente</translation>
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
        <translation>Devido a fatores do ambiente, os parâmetros de PAD calibrados de fábrica podem não ser adequados 
para todas as situações. Se for preciso calibrar, escolha outros parâmetros
até obter o funcionamento correto.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Falha ao gravar os dados !</translation>
    </message>
</context>
<context>
    <name>ColorSelect</name>
    <message>
        <source>Color selection</source>
        <translation>Seleção de cor</translation>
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
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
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
        <translation>Padrão</translation>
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
        <translation>Bateria</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>live</source>
        <translation>Ao vivo</translation>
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
        <translation>Figura</translation>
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
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>Importando configuração</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>Erro no formato do arquivo!</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Exporting configuration</source>
        <translation>Exportando configuração</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Falha na exportação!</translation>
    </message>
</context>
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>KOVA</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed, it may be occupied by other process</source>
        <translation>Falha ao abrir o arquivo &apos;%1&apos;; ele pode estar em uso por outro processo</translation>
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
        <translation>Oitava</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Figura</translation>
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
        <translation>Sobe</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desce</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Incl.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Excl.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleat.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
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
        <translation>ES/AC</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Acorde</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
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
        <translation>Tríade</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7ª</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9ª</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Curva pad</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Curva tec.</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>Passo tom</translation>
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
        <translation>Salvar config</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar config</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar config</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Grava as configurações no dispositivo para que&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;as configurações atuais permaneçam após &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;o desligamento&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Importing an existing configuration file
 and overwriting the currently selected 
configuration will not be persisted </source>
        <translation>Importa um arquivo de configuração existente
 e substitui a configuração selecionada; 
ela não é salva de forma permanente </translation>
    </message>
    <message>
        <source>Export your current configuration as 
a configuration file</source>
        <translation>Exporta a configuração atual como 
arquivo de configuração</translation>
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
        <translation>Restaurando as configurações de fábrica</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>Grupo</translation>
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
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpor</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel mín</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel máx</translation>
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
        <translation>Knob 1-4</translation>
    </message>
    <message>
        <source>Knob 5-8</source>
        <translation>Knob 5-8</translation>
    </message>
    <message>
        <source>Knob 9-12</source>
        <translation>Knob 9-12</translation>
    </message>
    <message>
        <source>Knob 13-16</source>
        <translation>Knob 13-16</translation>
    </message>
    <message>
        <source>Strips/Pedal</source>
        <translation>Faixas/Pedal</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>MODULAÇÃO</translation>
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
        <translation>Expressão</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>Monitor MIDI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibração dos pads</translation>
    </message>
</context>
<context>
    <name>Keo25Dlg</name>
    <message>
        <source>Export success!</source>
        <translation>Exportação bem-sucedida!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Falha na exportação!</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>Importação bem-sucedida!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Falha na importação!</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Continuar restaurando a configuração de fábrica ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>A configuração foi restaurada para as configurações de fábrica, mas não foi salva. Clique em Salvar config para salvar</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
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
        <translation>Valor 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valor 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Falha ao gravar os dados !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Configuração salva com sucesso!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Aviso de restauração da configuração</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Falha na restauração!</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC alternar</translation>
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
        <translation>Horário</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC simples</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC pressionar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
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
        <translation>Canal</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixa</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Knob %1</source>
        <translation>Knob %1</translation>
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
        <translation>Vel mín</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel máx</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Solto</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pressionado</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Knob[1]</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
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
        <translation>Horário</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Pad[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC alternar</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Moment.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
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
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desce</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Sobe</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>Sustain</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[Salvar]: grava as configurações no
 dispositivo para que permaneçam após o
 desligamento. Salva todas as predefinições,
 não só a selecionada</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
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
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Grava as configurações no dispositivo para que&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;as configurações atuais permaneçam após o&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;desligamento. Salva todas as predefinições, não só&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;a selecionada.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>SC/CH</source>
        <translation>ES/AC</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Tríade</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7ª</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9ª</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleat.</translation>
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
        <translation>Escala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Acorde</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilitários</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Grava as configurações no dispositivo para que permaneçam após o desligamento. Salva todas as predefinições, não só a selecionada.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Passo tom</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Curva tec.</translation>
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
        <translation>Excl.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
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
        <translation>Oitava</translation>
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
        <translation>Figura</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulação</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpor</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel mín</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel máx</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibração dos pads</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Knob[%1]</translation>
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
        <translation>Valor 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valor 2</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
</context>
<context>
    <name>Keo25Jiaoyan</name>
    <message>
        <source>Please ensure that the correct drum pad has been struck</source>
        <translation>Verifique se o pad correto foi tocado</translation>
    </message>
    <message>
        <source>Calibration Complete.</source>
        <translation>Calibração concluída.</translation>
    </message>
    <message>
        <source>This drum pad does not require calibration.</source>
        <translation>Este pad não precisa de calibração.</translation>
    </message>
    <message>
        <source>Please continue to strike the drum pad requiring calibration</source>
        <translation>Continue tocando o pad que precisa de calibração</translation>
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
    <message>
        <source>MidiKeyboard</source>
        <translation>MidiKeyboard</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpor</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Oitava</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel mín</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel máx</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Curva tec.</translation>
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
        <translation>Knob</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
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
        <translation>Horário</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Indefinido</translation>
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
        <translation>Sobe</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desce</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Incl.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Excl.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleat.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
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
        <translation>Figura</translation>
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
        <translation>Es/Ac</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Acorde</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Tríade</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7ª</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9ª</translation>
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
        <translation>Escala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>MODULAÇÃO</translation>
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
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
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
        <translation>CC simples</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC alternar</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC pressionar</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Usuário</translation>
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
        <translation>Modo do pedal sustain</translation>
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
        <translation>Continuar restaurando a configuração de fábrica ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>A configuração foi restaurada para as configurações de fábrica, mas não foi salva. Clique em Salvar config para salvar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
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
        <translation>Valor 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valor 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Falha ao gravar os dados !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Configuração salva com sucesso!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Aviso de restauração da configuração</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Falha na restauração!</translation>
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
        <translation>Limpar</translation>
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
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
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
        <translation>Desce</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Sobe</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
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
        <translation>[Salvar]: grava as configurações no
 dispositivo para que permaneçam após o
 desligamento. Salva todas as predefinições,
 não só a selecionada</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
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
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Grava as configurações no dispositivo para que&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;as configurações atuais permaneçam após o&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;desligamento. Salva todas as predefinições, não só&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;a selecionada.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Salvar</translation>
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
        <translation>Escala</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Dorain</source>
        <translation>Dórico</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lídio</translation>
    </message>
    <message>
        <source>Maj-Pen</source>
        <translation>Pent. maior</translation>
    </message>
    <message>
        <source>Min-Pen</source>
        <translation>Pent. menor</translation>
    </message>
    <message>
        <source>World Ⅰ</source>
        <translation>Mundo Ⅰ</translation>
    </message>
    <message>
        <source>World Ⅱ</source>
        <translation>Mundo Ⅱ</translation>
    </message>
    <message>
        <source>World Ⅲ</source>
        <translation>Mundo Ⅲ</translation>
    </message>
    <message>
        <source>World Ⅳ</source>
        <translation>Mundo Ⅳ</translation>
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
        <translation>Excl.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleat.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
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
        <translation>Oitava</translation>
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
        <translation>Figura</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulação</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Knob[1]</translation>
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
        <translation>Horário</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Máxima</translation>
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
        <translation>CC alternar</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Moment.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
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
        <translation>Maior</translation>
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
        <translation>Acorde</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Botão</translation>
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
        <translation>Curva pad</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Aftertouch pad</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Grava as configurações no dispositivo para que permaneçam após o desligamento. Salva todas as predefinições, não só a selecionada.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>Passo tom</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Curva tec.</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpor</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel mín</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel máx</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibração dos pads</translation>
    </message>
    <message>
        <source>Unselected</source>
        <translation>Não selecionado</translation>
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
        <translation>Importar de arquivo</translation>
    </message>
    <message>
        <source>Select Preset Bank</source>
        <translation>Escolher banco</translation>
    </message>
    <message>
        <source>TRIAD</source>
        <translation>TRÍADE</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7ª</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Valor 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valor 2</translation>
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
        <translation>Erro no formato do arquivo!</translation>
    </message>
    <message>
        <source>The SysEx data is too long to send: %1 bytes, the connection carries at most %2 bytes.</source>
        <translation>Os dados SysEx são longos demais: %1 bytes; a conexão transporta no máximo %2 bytes.</translation>
    </message>
    <message>
        <source>the MIDI output did not take it</source>
        <translation>a saída MIDI não os aceitou</translation>
    </message>
    <message>
        <source>The SysEx data could not be sent: %1</source>
        <translation>Não foi possível enviar os dados SysEx: %1</translation>
    </message>
    <message>
        <source>Knob</source>
        <translation>Knob</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Knob[%1]</translation>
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
        <translation>Não foi possível conectar corretamente ao dispositivo</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>Aguardando a conexão de um dispositivo</translation>
    </message>
    <message>
        <source>Corvane 1.4.8</source>
        <translation>Corvane 1.4.8</translation>
    </message>
    <message>
        <source>The editor for %1 is not available in this version of the program.</source>
        <translation>O editor para %1 não está disponível nesta versão do programa.</translation>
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
        <translation>Vel mín</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel máx</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Valor 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valor 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Sobe</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desce</translation>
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
        <translation>Programa</translation>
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
        <translation>Salvo com sucesso!</translation>
    </message>
    <message>
        <source>This model has no factory settings to restore</source>
        <translation>Este modelo não tem configurações de fábrica para restaurar</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Knob[1]</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vel.</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Máxima</translation>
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
        <translation>Horário</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Slider[1]</source>
        <translation>Slider[1]</translation>
    </message>
    <message>
        <source>DAW</source>
        <translation>DAW</translation>
    </message>
    <message>
        <source>Track Button[1][1]</source>
        <translation>Botão de faixa[1][1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC simples</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC alternar</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC pressionar</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Usuário</translation>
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
        <translation>Botão global[1]</translation>
    </message>
    <message>
        <source>Export  config</source>
        <translation>Exportar config</translation>
    </message>
    <message>
        <source>Import config</source>
        <translation>Importar config</translation>
    </message>
    <message>
        <source>Restore factory Presets</source>
        <translation>Restaurar predefinições de fábrica</translation>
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
        <translation>Valor 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valor 2</translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation>Exportação bem-sucedida!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Falha na exportação!</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>Importação bem-sucedida!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Falha na importação!</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Continuar restaurando a configuração de fábrica ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save  to persist</source>
        <translation>A configuração foi restaurada para as configurações de fábrica, mas não foi salva. Clique em Salvar para salvar</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Knob[%1]</translation>
    </message>
    <message>
        <source>Slider[%1]</source>
        <translation>Slider[%1]</translation>
    </message>
    <message>
        <source>Track Button[%1][%2]</source>
        <translation>Botão de faixa[%1][%2]</translation>
    </message>
    <message>
        <source>Globe Button[%1]</source>
        <translation>Botão global[%1]</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Falha ao gravar os dados !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Configuração salva com sucesso!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Aviso de restauração da configuração</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Falha na restauração!</translation>
    </message>
</context>
<context>
    <name>PavMixerTest</name>
    <message>
        <source>Mixer factory test</source>
        <translation>Teste de fábrica do mixer</translation>
    </message>
    <message>
        <source>Burn factory presets</source>
        <translation>Gravar predefinições de fábrica</translation>
    </message>
    <message>
        <source>Connect a mixer controller, or burn the one connected.</source>
        <translation>Conecte um controlador mixer ou grave o que está conectado.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes.</source>
        <translation>A imagem de fábrica %1 está ausente ou não tem %2 bytes.</translation>
    </message>
    <message>
        <source>Factory presets written and saved.</source>
        <translation>Predefinições de fábrica gravadas e salvas.</translation>
    </message>
    <message>
        <source>Writing the factory presets failed; nothing was saved.</source>
        <translation>Falha ao gravar as predefinições de fábrica; nada foi salvo.</translation>
    </message>
    <message>
        <source>The factory presets were written but saving them failed.</source>
        <translation>As predefinições de fábrica foram gravadas, mas falhou ao salvá-las.</translation>
    </message>
    <message>
        <source>The connected device is not a mixer controller; nothing was written.</source>
        <translation>O dispositivo conectado não é um controlador mixer; nada foi gravado.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes; nothing was written.</source>
        <translation>A imagem de fábrica %1 está ausente ou não tem %2 bytes; nada foi gravado.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nada foi gravado.</translation>
    </message>
    <message>
        <source>Write the factory presets into the connected %1 and save them?</source>
        <translation>Gravar as predefinições de fábrica no %1 conectado e salvá-las?</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Knob[1]</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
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
        <translation>Horário</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Pad[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC alternar</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Moment.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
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
        <translation>Figura</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Grava as configurações no dispositivo para que&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;as configurações atuais permaneçam após o&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;desligamento. Salva todas as predefinições, não só&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;a selecionada.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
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
        <translation>Oitava</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpor</translation>
    </message>
    <message>
        <source>Button[1]</source>
        <translation>Botão[1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC simples</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC pressionar</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibração dos pads</translation>
    </message>
    <message>
        <source>Knob1</source>
        <translation>Knob1</translation>
    </message>
    <message>
        <source>Knob2</source>
        <translation>Knob2</translation>
    </message>
    <message>
        <source>Knob3</source>
        <translation>Knob3</translation>
    </message>
    <message>
        <source>Knob4</source>
        <translation>Knob4</translation>
    </message>
    <message>
        <source>Knob5</source>
        <translation>Knob5</translation>
    </message>
    <message>
        <source>Knob6</source>
        <translation>Knob6</translation>
    </message>
    <message>
        <source>Knob7</source>
        <translation>Knob7</translation>
    </message>
    <message>
        <source>Knob8</source>
        <translation>Knob8</translation>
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
        <translation>Salvo com sucesso!</translation>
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
        <translation>Valor 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valor 2</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vel mín</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel máx</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Sobe</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desce</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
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
        <translation>Vel mín</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vel máx</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Valor 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valor 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Sobe</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desce</translation>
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
        <translation>Programa</translation>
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
        <translation>Salvo com sucesso!</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Pad[1]</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Canal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Canal 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Canal 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Canal 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Canal 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Canal 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Canal 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Canal 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Canal 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Canal 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Canal 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Canal 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Canal 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Canal 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Canal 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Canal 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC alternar</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Moment.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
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
        <translation>Controle</translation>
    </message>
    <message>
        <source>Note repeat</source>
        <translation>Repetição de notas</translation>
    </message>
    <message>
        <source>Rate+</source>
        <translation>Taxa+</translation>
    </message>
    <message>
        <source>Rate-</source>
        <translation>Taxa-</translation>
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
        <translation>Banco pads+</translation>
    </message>
    <message>
        <source>Pad bank-</source>
        <translation>Banco pads-</translation>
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
        <translation>Calibração dos pads</translation>
    </message>
    <message>
        <source>Note Repeat</source>
        <translation>Repetição de notas</translation>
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
        <translation>Figura</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Grava as configurações no dispositivo para que&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;as configurações atuais permaneçam após o&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;desligamento. Salva todas as predefinições, não só&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;a selecionada.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
</TS>
