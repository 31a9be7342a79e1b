<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Alert</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>BaseProductView</name>
    <message>
        <source>Exporting configuration</source>
        <translation>Exportation de la configuration</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>Importation de la configuration</translation>
    </message>
    <message>
        <source>Export successfully!</source>
        <translation>Exportation réussie !</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Échec de l&apos;exportation !</translation>
    </message>
    <message>
        <source>Import successfully!</source>
        <translation>Importation réussie !</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>Erreur de format de fichier !</translation>
    </message>
    <message>
        <source>Recovery failure! Configuration file loss</source>
        <translation>Échec de la restauration ! Fichier de configuration manquant</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Échec de la restauration !</translation>
    </message>
    <message>
        <source>Failed to send data!</source>
        <translation>Échec de l&apos;envoi des données !</translation>
    </message>
    <message>
        <source>save successfully!</source>
        <translation>Enregistrement réussi !</translation>
    </message>
    <message>
        <source>Fail to save!</source>
        <translation>Échec de l&apos;enregistrement !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>The device could not be read. The editors stay disabled until it answers; the editor keeps trying.</source>
        <translation>Impossible de lire l&apos;appareil. Les éditeurs restent désactivés jusqu&apos;à sa réponse ; l&apos;éditeur continue d&apos;essayer.</translation>
    </message>
    <message>
        <source>Revert to factory Settings?</source>
        <translation>Rétablir les réglages d&apos;usine ?</translation>
    </message>
    <message>
        <source>Successful recovery. Click [Save All Config] to make it persistent</source>
        <translation>Restauration réussie. Cliquez sur [Enregistrer] pour la rendre permanente</translation>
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
        <translation>En raison de l&apos;environnement, les paramètres PAD calibrés en usine peuvent ne pas convenir 
à toutes les situations. Si un calibrage est nécessaire, choisissez d&apos;autres paramètres
jusqu&apos;à obtenir un fonctionnement correct.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Échec de l&apos;écriture des données !</translation>
    </message>
</context>
<context>
    <name>ColorSelect</name>
    <message>
        <source>Color selection</source>
        <translation>Choix de la couleur</translation>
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
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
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
        <translation>Motif</translation>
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
        <translation>Batterie</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Touches</translation>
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
        <translation>Valeur</translation>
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
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Pad %1</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>Importation de la configuration</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>Erreur de format de fichier !</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Exporting configuration</source>
        <translation>Exportation de la configuration</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Échec de l&apos;exportation !</translation>
    </message>
</context>
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>KOVA</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed, it may be occupied by other process</source>
        <translation>Impossible d&apos;ouvrir le fichier &apos;%1&apos; ; il est peut-être utilisé par un autre processus</translation>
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
        <translation>Mode</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Valeur</translation>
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
        <translation>Montant</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desc.</translation>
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
        <translation>Aléat.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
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
        <translation>GA/AC</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NON</translation>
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
        <translation>7e</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9e</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Courbe cl.</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>Pas pitch</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Aftertouch pad</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pédale</translation>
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
        <translation>Enregistrer la config</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exporter la config</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importer la config</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Enregistre les réglages dans l&apos;appareil pour que&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;les réglages actuels restent après &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;l&apos;extinction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Importing an existing configuration file
 and overwriting the currently selected 
configuration will not be persisted </source>
        <translation>Importe un fichier de configuration existant
 et remplace la configuration sélectionnée ; 
elle n&apos;est pas enregistrée durablement </translation>
    </message>
    <message>
        <source>Export your current configuration as 
a configuration file</source>
        <translation>Exporte la configuration actuelle dans 
un fichier de configuration</translation>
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
        <translation>Restauration des réglages d&apos;usine</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>Groupe</translation>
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
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transposer</translation>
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
        <translation>Vél min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vél max</translation>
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
        <translation>Bouton 1-4</translation>
    </message>
    <message>
        <source>Knob 5-8</source>
        <translation>Bouton 5-8</translation>
    </message>
    <message>
        <source>Knob 9-12</source>
        <translation>Bouton 9-12</translation>
    </message>
    <message>
        <source>Knob 13-16</source>
        <translation>Bouton 13-16</translation>
    </message>
    <message>
        <source>Strips/Pedal</source>
        <translation>Bandes/Pédale</translation>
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
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>Moniteur MIDI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibrage des pads</translation>
    </message>
</context>
<context>
    <name>Keo25Dlg</name>
    <message>
        <source>Export success!</source>
        <translation>Exportation réussie !</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Échec de l&apos;exportation !</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>Importation réussie !</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Rétablir les réglages d&apos;usine ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>La configuration a été rétablie aux réglages d&apos;usine mais n&apos;a pas été enregistrée. Cliquez sur Enregistrer la config pour la conserver</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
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
        <translation>Valeur 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valeur 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Échec de l&apos;écriture des données !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Configuration enregistrée !</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Info de restauration de config</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Échec de la restauration !</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC bascule</translation>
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
        <translation>Horaire</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC simple</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC appui</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Perso.</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Coul.</translation>
    </message>
    <message>
        <source>Knob %1</source>
        <translation>Bouton %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vit.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vél min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vél max</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Relâché</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Appuyé</translation>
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
        <translation>Moniteur MIDI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Bouton[1]</translation>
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
        <translation>Vit.</translation>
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
        <translation>Horaire</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Pad[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC bascule</translation>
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
        <translation>Perso.</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Coul.</translation>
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
        <translation>Pédale</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Montant</translation>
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
        <translation>[Enregistrer] : enregistre les réglages dans
 l&apos;appareil pour qu&apos;ils restent après
 l&apos;extinction. Tous les préréglages sont
 enregistrés, pas seulement celui sélectionné</translation>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Enregistre les réglages dans l&apos;appareil pour que&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;les réglages actuels restent après l&apos;extinction.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Tous les préréglages sont enregistrés, pas seulement&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;celui qui est sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>SC/CH</source>
        <translation>GA/AC</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Triade</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7e</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9e</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléat.</translation>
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
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilitaires</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Aftertouch pad</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Enregistre les réglages dans l&apos;appareil pour qu&apos;ils restent après l&apos;extinction. Tous les préréglages sont enregistrés, pas seulement celui qui est sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Pas pitch</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Courbe cl.</translation>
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
        <translation>Mode</translation>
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
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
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
        <translation>Octave</translation>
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
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transposer</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vél min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vél max</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibrage des pads</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Bouton[%1]</translation>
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
        <translation>Valeur 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valeur 2</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>Keo25Jiaoyan</name>
    <message>
        <source>Please ensure that the correct drum pad has been struck</source>
        <translation>Vérifiez que vous avez frappé le bon pad</translation>
    </message>
    <message>
        <source>Calibration Complete.</source>
        <translation>Calibrage terminé.</translation>
    </message>
    <message>
        <source>This drum pad does not require calibration.</source>
        <translation>Ce pad n&apos;a pas besoin de calibrage.</translation>
    </message>
    <message>
        <source>Please continue to strike the drum pad requiring calibration</source>
        <translation>Continuez à frapper le pad à calibrer</translation>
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
    <message>
        <source>MidiKeyboard</source>
        <translation>MidiKeyboard</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transposer</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Octave</translation>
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
        <translation>Vél min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vél max</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Courbe cl.</translation>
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
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Très rapide</translation>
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
        <translation>Vit.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Aftertouch</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>Arp</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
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
        <translation>Montant</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desc.</translation>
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
        <translation>Aléat.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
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
        <translation>Valeur</translation>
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
        <translation>Ga/Ac</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Triade</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7e</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9e</translation>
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
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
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
        <translation>Pédale</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interrupteur</translation>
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
        <translation>CC simple</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC bascule</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC appui</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Perso.</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Sustain Pedal Mode</source>
        <translation>Mode pédale de sustain</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>Moniteur MIDI</translation>
    </message>
</context>
<context>
    <name>Keo25MiniDlg</name>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Rétablir les réglages d&apos;usine ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>La configuration a été rétablie aux réglages d&apos;usine mais n&apos;a pas été enregistrée. Cliquez sur Enregistrer la config pour la conserver</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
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
        <translation>Valeur 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valeur 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Échec de l&apos;écriture des données !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Configuration enregistrée !</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Info de restauration de config</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Échec de la restauration !</translation>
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
        <translation>Effacer</translation>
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
        <translation>Pédale</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interrupteur</translation>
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
        <translation>[Enregistrer] : enregistre les réglages dans
 l&apos;appareil pour qu&apos;ils restent après
 l&apos;extinction. Tous les préréglages sont
 enregistrés, pas seulement celui sélectionné</translation>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Enregistre les réglages dans l&apos;appareil pour que&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;les réglages actuels restent après l&apos;extinction.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Tous les préréglages sont enregistrés, pas seulement&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;celui qui est sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Enregistrer</translation>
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
        <translation>Type</translation>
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
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Dorain</source>
        <translation>Dorien</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydien</translation>
    </message>
    <message>
        <source>Maj-Pen</source>
        <translation>Pent. maj.</translation>
    </message>
    <message>
        <source>Min-Pen</source>
        <translation>Pent. min.</translation>
    </message>
    <message>
        <source>World Ⅰ</source>
        <translation>Monde Ⅰ</translation>
    </message>
    <message>
        <source>World Ⅱ</source>
        <translation>Monde Ⅱ</translation>
    </message>
    <message>
        <source>World Ⅲ</source>
        <translation>Monde Ⅲ</translation>
    </message>
    <message>
        <source>World Ⅳ</source>
        <translation>Monde Ⅳ</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>Arp</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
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
        <translation>Aléat.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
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
        <translation>Octave</translation>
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
        <translation>Valeur</translation>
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
        <translation>Bouton[1]</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vit.</translation>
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
        <translation>Horaire</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>Moniteur MIDI</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Pad[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC bascule</translation>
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
        <translation>Perso.</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Coul.</translation>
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
        <translation>Maj.</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Dim.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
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
        <translation>Courbe</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>Aftertouch pad</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Enregistre les réglages dans l&apos;appareil pour qu&apos;ils restent après l&apos;extinction. Tous les préréglages sont enregistrés, pas seulement celui qui est sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>Pas pitch</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Courbe cl.</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transposer</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vél min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vél max</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibrage des pads</translation>
    </message>
    <message>
        <source>Unselected</source>
        <translation>Non choisi</translation>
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
        <translation>Importer depuis un fichier</translation>
    </message>
    <message>
        <source>Select Preset Bank</source>
        <translation>Choisir une banque</translation>
    </message>
    <message>
        <source>TRIAD</source>
        <translation>TRIADE</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7e</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Valeur 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valeur 2</translation>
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
        <translation>Erreur de format de fichier !</translation>
    </message>
    <message>
        <source>The SysEx data is too long to send: %1 bytes, the connection carries at most %2 bytes.</source>
        <translation>Les données SysEx sont trop longues : %1 octets, la connexion en transporte au plus %2.</translation>
    </message>
    <message>
        <source>the MIDI output did not take it</source>
        <translation>la sortie MIDI ne les a pas acceptées</translation>
    </message>
    <message>
        <source>The SysEx data could not be sent: %1</source>
        <translation>Impossible d&apos;envoyer les données SysEx : %1</translation>
    </message>
    <message>
        <source>Knob</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Bouton[%1]</translation>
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
        <translation>Impossible de se connecter correctement à l&apos;appareil</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>En attente de la connexion d&apos;un appareil</translation>
    </message>
    <message>
        <source>Corvane 1.4.8</source>
        <translation>Corvane 1.4.8</translation>
    </message>
    <message>
        <source>The editor for %1 is not available in this version of the program.</source>
        <translation>L&apos;éditeur pour %1 n&apos;est pas disponible dans cette version du programme.</translation>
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
        <translation>Vél min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vél max</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Valeur 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valeur 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desc.</translation>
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
        <translation>Enregistrement réussi !</translation>
    </message>
    <message>
        <source>This model has no factory settings to restore</source>
        <translation>Ce modèle n&apos;a pas de réglages d&apos;usine à restaurer</translation>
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
        <translation>Moniteur MIDI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>DAW Mode</source>
        <translation>Mode DAW</translation>
    </message>
    <message>
        <source>CC Mode</source>
        <translation>Mode CC</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Bouton[1]</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vit.</translation>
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
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Très rapide</translation>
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
        <translation>Horaire</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Slider[1]</source>
        <translation>Curseur[1]</translation>
    </message>
    <message>
        <source>DAW</source>
        <translation>DAW</translation>
    </message>
    <message>
        <source>Track Button[1][1]</source>
        <translation>Bouton de piste[1][1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC simple</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC bascule</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC appui</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Prog.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Perso.</translation>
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
        <translation>Bouton global[1]</translation>
    </message>
    <message>
        <source>Export  config</source>
        <translation>Exporter la config</translation>
    </message>
    <message>
        <source>Import config</source>
        <translation>Importer la config</translation>
    </message>
    <message>
        <source>Restore factory Presets</source>
        <translation>Restaurer les préréglages d&apos;usine</translation>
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
        <translation>Valeur 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valeur 2</translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation>Exportation réussie !</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Échec de l&apos;exportation !</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>Importation réussie !</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Rétablir les réglages d&apos;usine ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save  to persist</source>
        <translation>La configuration a été rétablie aux réglages d&apos;usine mais n&apos;a pas été enregistrée. Cliquez sur Enregistrer pour la conserver</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Bouton[%1]</translation>
    </message>
    <message>
        <source>Slider[%1]</source>
        <translation>Curseur[%1]</translation>
    </message>
    <message>
        <source>Track Button[%1][%2]</source>
        <translation>Bouton de piste[%1][%2]</translation>
    </message>
    <message>
        <source>Globe Button[%1]</source>
        <translation>Bouton global[%1]</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Échec de l&apos;écriture des données !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Configuration enregistrée !</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Info de restauration de config</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Échec de la restauration !</translation>
    </message>
</context>
<context>
    <name>PavMixerTest</name>
    <message>
        <source>Mixer factory test</source>
        <translation>Test d&apos;usine du mixeur</translation>
    </message>
    <message>
        <source>Burn factory presets</source>
        <translation>Graver les préréglages d&apos;usine</translation>
    </message>
    <message>
        <source>Connect a mixer controller, or burn the one connected.</source>
        <translation>Connectez un contrôleur mixeur ou gravez celui qui est connecté.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes.</source>
        <translation>L&apos;image d&apos;usine %1 est absente ou ne fait pas %2 octets.</translation>
    </message>
    <message>
        <source>Factory presets written and saved.</source>
        <translation>Préréglages d&apos;usine écrits et enregistrés.</translation>
    </message>
    <message>
        <source>Writing the factory presets failed; nothing was saved.</source>
        <translation>L&apos;écriture des préréglages d&apos;usine a échoué ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The factory presets were written but saving them failed.</source>
        <translation>Les préréglages d&apos;usine ont été écrits mais leur enregistrement a échoué.</translation>
    </message>
    <message>
        <source>The connected device is not a mixer controller; nothing was written.</source>
        <translation>L&apos;appareil connecté n&apos;est pas un contrôleur mixeur ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes; nothing was written.</source>
        <translation>L&apos;image d&apos;usine %1 est absente ou ne fait pas %2 octets ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Write the factory presets into the connected %1 and save them?</source>
        <translation>Écrire les préréglages d&apos;usine dans le %1 connecté et les enregistrer ?</translation>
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
        <translation>Moniteur MIDI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Bouton[1]</translation>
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
        <translation>Vit.</translation>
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
        <translation>Horaire</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Pad[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC bascule</translation>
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
        <translation>Perso.</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Comb MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Coul.</translation>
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
        <translation>Valeur</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Enregistre les réglages dans l&apos;appareil pour que&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;les réglages actuels restent après l&apos;extinction.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Tous les préréglages sont enregistrés, pas seulement&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;celui qui est sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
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
        <translation>Courbe</translation>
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
        <translation>Octave</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transposer</translation>
    </message>
    <message>
        <source>Button[1]</source>
        <translation>Bouton[1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC simple</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC appui</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibrage des pads</translation>
    </message>
    <message>
        <source>Knob1</source>
        <translation>Bouton1</translation>
    </message>
    <message>
        <source>Knob2</source>
        <translation>Bouton2</translation>
    </message>
    <message>
        <source>Knob3</source>
        <translation>Bouton3</translation>
    </message>
    <message>
        <source>Knob4</source>
        <translation>Bouton4</translation>
    </message>
    <message>
        <source>Knob5</source>
        <translation>Bouton5</translation>
    </message>
    <message>
        <source>Knob6</source>
        <translation>Bouton6</translation>
    </message>
    <message>
        <source>Knob7</source>
        <translation>Bouton7</translation>
    </message>
    <message>
        <source>Knob8</source>
        <translation>Bouton8</translation>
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
        <translation>Enregistrement réussi !</translation>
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
        <translation>Valeur 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valeur 2</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Vél min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vél max</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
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
        <translation>Vél min</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Vél max</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Valeur 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valeur 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desc.</translation>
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
        <translation>Enregistrement réussi !</translation>
    </message>
    <message>
        <source>Pav-Pad</source>
        <translation>Pav-Pad</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>Moniteur MIDI</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC bascule</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Moment.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Perso.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Coul.</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Note repeat</source>
        <translation>Répétition de notes</translation>
    </message>
    <message>
        <source>Rate+</source>
        <translation>Vitesse+</translation>
    </message>
    <message>
        <source>Rate-</source>
        <translation>Vitesse-</translation>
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
        <translation>Banque pads+</translation>
    </message>
    <message>
        <source>Pad bank-</source>
        <translation>Banque pads-</translation>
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
        <translation>Courbe</translation>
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
        <translation>Banque</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Calibrage des pads</translation>
    </message>
    <message>
        <source>Note Repeat</source>
        <translation>Répétition de notes</translation>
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
        <translation>Valeur</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Enregistre les réglages dans l&apos;appareil pour que&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;les réglages actuels restent après l&apos;extinction.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Tous les préréglages sont enregistrés, pas seulement&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;celui qui est sélectionné.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
</TS>
