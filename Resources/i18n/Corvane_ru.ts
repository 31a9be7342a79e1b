<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Alert</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>BaseProductView</name>
    <message>
        <source>Exporting configuration</source>
        <translation>Экспорт конфигурации</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>Импорт конфигурации</translation>
    </message>
    <message>
        <source>Export successfully!</source>
        <translation>Экспорт выполнен успешно!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Ошибка экспорта!</translation>
    </message>
    <message>
        <source>Import successfully!</source>
        <translation>Импорт выполнен успешно!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>Ошибка формата файла!</translation>
    </message>
    <message>
        <source>Recovery failure! Configuration file loss</source>
        <translation>Ошибка восстановления! Файл конфигурации отсутствует</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Ошибка восстановления!</translation>
    </message>
    <message>
        <source>Failed to send data!</source>
        <translation>Не удалось отправить данные!</translation>
    </message>
    <message>
        <source>save successfully!</source>
        <translation>Успешно сохранено!</translation>
    </message>
    <message>
        <source>Fail to save!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>The device could not be read. The editors stay disabled until it answers; the editor keeps trying.</source>
        <translation>Не удалось прочитать устройство. Редакторы отключены, пока оно не ответит; попытки продолжаются.</translation>
    </message>
    <message>
        <source>Revert to factory Settings?</source>
        <translation>Вернуть заводские настройки?</translation>
    </message>
    <message>
        <source>Successful recovery. Click [Save All Config] to make it persistent</source>
        <translation>Восстановление выполнено. Нажмите [Сохранить], чтобы сохранить его в устройстве</translation>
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
        <translation>Из-за условий окружающей среды заводские параметры PAD могут подходить 
не для всех ситуаций. Если нужна калибровка, выбирайте другие параметры,
пока пэды не заработают правильно.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Не удалось записать данные !</translation>
    </message>
</context>
<context>
    <name>ColorSelect</name>
    <message>
        <source>Color selection</source>
        <translation>Выбор цвета</translation>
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
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Гейт</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Свинг</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Паттерн</translation>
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
        <translation>Ударные</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Клавиши</translation>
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
        <translation>Длит.</translation>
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
        <translation>Группа</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нота</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Пэд %1</translation>
    </message>
    <message>
        <source>Importing configuration</source>
        <translation>Импорт конфигурации</translation>
    </message>
    <message>
        <source>File format error!</source>
        <translation>Ошибка формата файла!</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Exporting configuration</source>
        <translation>Экспорт конфигурации</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Ошибка экспорта!</translation>
    </message>
</context>
<context>
    <name>ImageTextWidget</name>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
</context>
<context>
    <name>KOVA</name>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Open file &apos;%1&apos; failed, it may be occupied by other process</source>
        <translation>Не удалось открыть файл &apos;%1&apos;, возможно, он занят другим процессом</translation>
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
        <translation>Арп.</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Гейт</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Октава</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Свинг</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Длит.</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Фикс.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синх</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Искл.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случ.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Поряд.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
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
        <translation>Лад/Акк</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Аккорд</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Лад</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Мажор</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Минор</translation>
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
        <translation>Трезв.</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Септ.</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>Нона</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Кр. клав.</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>Шаг тона</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>AT пэдов</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Педаль</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI Out</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Сохранить конфиг.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Экспорт конфиг.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Импорт конфиг.</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Сохраняет настройки в устройстве, чтобы&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;текущие настройки сохранились после &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;выключения&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Importing an existing configuration file
 and overwriting the currently selected 
configuration will not be persisted </source>
        <translation>Импорт существующего файла конфигурации
 с заменой выбранной конфигурации; 
изменения не сохраняются в устройстве </translation>
    </message>
    <message>
        <source>Export your current configuration as 
a configuration file</source>
        <translation>Экспорт текущей конфигурации 
в файл конфигурации</translation>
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
        <translation>Восстановление заводских настроек</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Pad 1-4</source>
        <translation>Пэды 1-4</translation>
    </message>
    <message>
        <source>Pad 5-8</source>
        <translation>Пэды 5-8</translation>
    </message>
    <message>
        <source>Pad 9-12</source>
        <translation>Пэды 9-12</translation>
    </message>
    <message>
        <source>Pad 13-16</source>
        <translation>Пэды 13-16</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Транспон.</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Макс.</translation>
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
        <translation>Ручки 1-4</translation>
    </message>
    <message>
        <source>Knob 5-8</source>
        <translation>Ручки 5-8</translation>
    </message>
    <message>
        <source>Knob 9-12</source>
        <translation>Ручки 9-12</translation>
    </message>
    <message>
        <source>Knob 13-16</source>
        <translation>Ручки 13-16</translation>
    </message>
    <message>
        <source>Strips/Pedal</source>
        <translation>Полосы/Педаль</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>МОДУЛЯЦИЯ</translation>
    </message>
    <message>
        <source>PITCH BEND</source>
        <translation>ПИТЧ-БЕНД</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>Сустейн</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Экспрессия</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Транспорт</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>MIDI-монитор</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Калибровка пэдов</translation>
    </message>
</context>
<context>
    <name>Keo25Dlg</name>
    <message>
        <source>Export success!</source>
        <translation>Экспорт выполнен успешно!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Ошибка экспорта!</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>Импорт выполнен успешно!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Восстановить заводские настройки ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>Конфигурация восстановлена к заводским настройкам, но не сохранена. Нажмите «Сохранить конфиг.», чтобы сохранить изменения</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нота</translation>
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
        <translation>Знач. 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Знач. 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Прогр.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Не удалось записать данные !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Конфигурация сохранена!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Подсказка о сбросе конфигурации</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Ошибка восстановления!</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Кратковр.</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Афтертач</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>По час.</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрая</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC одиноч.</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC нажатие</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Канал %1</translation>
    </message>
    <message>
        <source>Pad %1</source>
        <translation>Пэд %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фикс.</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Knob %1</source>
        <translation>Ручка %1</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скор.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Отпущ.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Нажат.</translation>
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
        <translation>MIDI-монитор</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Ручка[1]</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скор.</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Афтертач</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нота</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>По час.</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрая</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Пэд[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Кратковр.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Прогр.</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Комб. MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Pitch Bend</source>
        <translation>Питч-бенд</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Педаль</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>Сустейн</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Экспрессия</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[Сохранить]: сохраняет настройки в
 устройстве, чтобы они сохранились после
 выключения. Сохраняются все пресеты,
 а не только выбранный</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Пресет 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Пресет 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Пресет 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Пресет 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>Пресет 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>Пресет 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>Пресет 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>Пресет 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Сохраняет настройки в устройстве, чтобы&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;текущие настройки сохранились после выключения.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Сохраняются все пресеты, а не только&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;выбранный.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Сохранить </translation>
    </message>
    <message>
        <source>SC/CH</source>
        <translation>Лад/Акк</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Трезв.</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Септ.</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>Нона</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случ.</translation>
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
        <translation>Лад</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Мажор</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Минор</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Аккорд</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>AT пэдов</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Сохраняет настройки в устройстве, чтобы они сохранились после выключения. Сохраняются все пресеты, а не только выбранный.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Шаг тона</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Кр. клав.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Midi Out</source>
        <translation>MIDI Out</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>Арп.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Гейт</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Искл.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Поряд.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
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
        <translation>Фикс.</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Октава</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Свинг</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синх</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Длит.</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Модуляция</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Транспон.</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Калибровка пэдов</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Ручка[%1]</translation>
    </message>
    <message>
        <source>Pad[%1]</source>
        <translation>Пэд[%1]</translation>
    </message>
    <message>
        <source>MCP[%1]</source>
        <translation>MCP[%1]</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Знач. 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Знач. 2</translation>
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
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
</context>
<context>
    <name>Keo25Jiaoyan</name>
    <message>
        <source>Please ensure that the correct drum pad has been struck</source>
        <translation>Убедитесь, что вы ударили нужный пэд</translation>
    </message>
    <message>
        <source>Calibration Complete.</source>
        <translation>Калибровка завершена.</translation>
    </message>
    <message>
        <source>This drum pad does not require calibration.</source>
        <translation>Этот пэд не нуждается в калибровке.</translation>
    </message>
    <message>
        <source>Please continue to strike the drum pad requiring calibration</source>
        <translation>Продолжайте ударять по пэду, который нужно откалибровать</translation>
    </message>
</context>
<context>
    <name>Keo25Mini</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Restoring factory Settings</source>
        <translation>Восстановление заводских настроек</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Сохранить конфиг.</translation>
    </message>
    <message>
        <source>MidiKeyboard</source>
        <translation>MidiKeyboard</translation>
    </message>
    <message>
        <source>Keybed</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Транспон.</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Октава</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Кр. клав.</translation>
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
        <translation>Ручка</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрая</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скор.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Афтертач</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>По час.</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>Арп.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Свинг</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Гейт</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Искл.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случ.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Поряд.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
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
        <translation>Темп</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Длит.</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Фикс.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синх</translation>
    </message>
    <message>
        <source>Sc/Ch</source>
        <translation>Лад/Акк</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Аккорд</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Triad</source>
        <translation>Трезв.</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Септ.</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>Нона</translation>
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
        <translation>Лад</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Мажор</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Минор</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>MODULATION</source>
        <translation>МОДУЛЯЦИЯ</translation>
    </message>
    <message>
        <source>PITCH BEND</source>
        <translation>ПИТЧ-БЕНД</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Педаль</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Переключатель</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Экспрессия</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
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
        <translation>CC одиноч.</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC нажатие</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Прогр.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Sustain Pedal Mode</source>
        <translation>Режим педали сустейна</translation>
    </message>
    <message>
        <source>Midi Code View</source>
        <translation>MIDI-монитор</translation>
    </message>
</context>
<context>
    <name>Keo25MiniDlg</name>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Восстановить заводские настройки ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save Config to persist</source>
        <translation>Конфигурация восстановлена к заводским настройкам, но не сохранена. Нажмите «Сохранить конфиг.», чтобы сохранить изменения</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нота</translation>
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
        <translation>Знач. 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Знач. 2</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Прогр.</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Не удалось записать данные !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Конфигурация сохранена!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Подсказка о сбросе конфигурации</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Ошибка восстановления!</translation>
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
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>Сустейн</translation>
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
        <translation>Питч-бенд</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Педаль</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Переключатель</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Экспрессия</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>[Save All Config]:Persist Settings to the
 device so that the current Settings remain
 after it shuts down This saves all presets
 instead of the currently selected preset</source>
        <translation>[Сохранить]: сохраняет настройки в
 устройстве, чтобы они сохранились после
 выключения. Сохраняются все пресеты,
 а не только выбранный</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Пресет 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Пресет 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Пресет 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Пресет 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>Пресет 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>Пресет 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>Пресет 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>Пресет 8</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Сохраняет настройки в устройстве, чтобы&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;текущие настройки сохранились после выключения.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Сохраняются все пресеты, а не только&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;выбранный.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Сохранить </translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Патч</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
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
        <translation>Лад</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Мажор</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Минор</translation>
    </message>
    <message>
        <source>Dorain</source>
        <translation>Дорийский</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Лидийский</translation>
    </message>
    <message>
        <source>Maj-Pen</source>
        <translation>Маж. пент.</translation>
    </message>
    <message>
        <source>Min-Pen</source>
        <translation>Мин. пент.</translation>
    </message>
    <message>
        <source>World Ⅰ</source>
        <translation>Мир Ⅰ</translation>
    </message>
    <message>
        <source>World Ⅱ</source>
        <translation>Мир Ⅱ</translation>
    </message>
    <message>
        <source>World Ⅲ</source>
        <translation>Мир Ⅲ</translation>
    </message>
    <message>
        <source>World Ⅳ</source>
        <translation>Мир Ⅳ</translation>
    </message>
    <message>
        <source>Arp</source>
        <translation>Арп.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Гейт</translation>
    </message>
    <message>
        <source>Incl</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Excl</source>
        <translation>Искл.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случ.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Поряд.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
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
        <translation>Фикс.</translation>
    </message>
    <message>
        <source>Octive</source>
        <translation>Октава</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Свинг</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синх</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Длит.</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Модуляция</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>MCP[1]</source>
        <translation>MCP[1]</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Ручка[1]</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скор.</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Афтертач</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нота</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>По час.</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрая</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI-монитор</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Пэд[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Кратковр.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Прогр.</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Комб. MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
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
        <translation>Мажор</translation>
    </message>
    <message>
        <source>Dim</source>
        <translation>Ум.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Ув.</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Аккорд</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Fader[1]</source>
        <translation>Фейдер[1]</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>PadCurve</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>AT пэдов</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Persist Settings to the device so that the current Settings remainafter it shuts down This saves all presets instead of the currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt; font-weight:700;&quot;&gt;Сохраняет настройки в устройстве, чтобы они сохранились после выключения. Сохраняются все пресеты, а не только выбранный.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PitchStep</source>
        <translation>Шаг тона</translation>
    </message>
    <message>
        <source>KeyCurve</source>
        <translation>Кр. клав.</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Транспон.</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Калибровка пэдов</translation>
    </message>
    <message>
        <source>Unselected</source>
        <translation>Не выбрано</translation>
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
        <translation>Импорт из файла</translation>
    </message>
    <message>
        <source>Select Preset Bank</source>
        <translation>Выбор банка пресетов</translation>
    </message>
    <message>
        <source>TRIAD</source>
        <translation>ТРЕЗВУЧИЕ</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Септ.</translation>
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
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Знач. 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Знач. 2</translation>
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
        <translation>Ошибка формата файла!</translation>
    </message>
    <message>
        <source>The SysEx data is too long to send: %1 bytes, the connection carries at most %2 bytes.</source>
        <translation>Данные SysEx слишком длинные: %1 байт, соединение передаёт не более %2 байт.</translation>
    </message>
    <message>
        <source>the MIDI output did not take it</source>
        <translation>MIDI-выход их не принял</translation>
    </message>
    <message>
        <source>The SysEx data could not be sent: %1</source>
        <translation>Не удалось отправить данные SysEx: %1</translation>
    </message>
    <message>
        <source>Knob</source>
        <translation>Ручка</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Ручка[%1]</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Пэд</translation>
    </message>
    <message>
        <source>Pad[%1]</source>
        <translation>Пэд[%1]</translation>
    </message>
    <message>
        <source>Fader</source>
        <translation>Фейдер</translation>
    </message>
    <message>
        <source>Fader[%1]</source>
        <translation>Фейдер[%1]</translation>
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
        <translation>Не удалось правильно подключиться к устройству</translation>
    </message>
    <message>
        <source>Waiting for a device to connect</source>
        <translation>Ожидание подключения устройства</translation>
    </message>
    <message>
        <source>Corvane 1.4.8</source>
        <translation>Corvane 1.4.8</translation>
    </message>
    <message>
        <source>The editor for %1 is not available in this version of the program.</source>
        <translation>Редактор для %1 недоступен в этой версии программы.</translation>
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
        <translation>Нота</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Знач. 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Знач. 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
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
        <translation>Прогр.</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>ПЭД%1</translation>
    </message>
    <message>
        <source>Save successfully!</source>
        <translation>Успешно сохранено!</translation>
    </message>
    <message>
        <source>This model has no factory settings to restore</source>
        <translation>У этой модели нет заводских настроек для восстановления</translation>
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
        <translation>MIDI-монитор</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>DAW Mode</source>
        <translation>Режим DAW</translation>
    </message>
    <message>
        <source>CC Mode</source>
        <translation>Режим CC</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Ручка[1]</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скор.</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрая</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Афтертач</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нота</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>По час.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>Slider[1]</source>
        <translation>Слайдер[1]</translation>
    </message>
    <message>
        <source>DAW</source>
        <translation>DAW</translation>
    </message>
    <message>
        <source>Track Button[1][1]</source>
        <translation>Кнопка дорожки[1][1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC одиноч.</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC нажатие</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Прогр.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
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
        <translation>Общая кнопка[1]</translation>
    </message>
    <message>
        <source>Export  config</source>
        <translation>Экспорт конфиг.</translation>
    </message>
    <message>
        <source>Import config</source>
        <translation>Импорт конфиг.</translation>
    </message>
    <message>
        <source>Restore factory Presets</source>
        <translation>Восстановить заводские пресеты</translation>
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
        <translation>Знач. 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Знач. 2</translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation>Экспорт выполнен успешно!</translation>
    </message>
    <message>
        <source>Export failure!</source>
        <translation>Ошибка экспорта!</translation>
    </message>
    <message>
        <source>Import success!</source>
        <translation>Импорт выполнен успешно!</translation>
    </message>
    <message>
        <source>Import failure!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Continue to Config to factory setting ?</source>
        <translation>Восстановить заводские настройки ?</translation>
    </message>
    <message>
        <source>The configuration has been restored to factory Settings but has not been persisted. Click Save  to persist</source>
        <translation>Конфигурация восстановлена к заводским настройкам, но не сохранена. Нажмите «Сохранить», чтобы сохранить изменения</translation>
    </message>
    <message>
        <source>Knob[%1]</source>
        <translation>Ручка[%1]</translation>
    </message>
    <message>
        <source>Slider[%1]</source>
        <translation>Слайдер[%1]</translation>
    </message>
    <message>
        <source>Track Button[%1][%2]</source>
        <translation>Кнопка дорожки[%1][%2]</translation>
    </message>
    <message>
        <source>Globe Button[%1]</source>
        <translation>Общая кнопка[%1]</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Write data failed !</source>
        <translation>Не удалось записать данные !</translation>
    </message>
    <message>
        <source>Save Config Succeed!</source>
        <translation>Конфигурация сохранена!</translation>
    </message>
    <message>
        <source>Revert Config Tip</source>
        <translation>Подсказка о сбросе конфигурации</translation>
    </message>
    <message>
        <source>Recovery failure!</source>
        <translation>Ошибка восстановления!</translation>
    </message>
</context>
<context>
    <name>PavMixerTest</name>
    <message>
        <source>Mixer factory test</source>
        <translation>Заводской тест микшера</translation>
    </message>
    <message>
        <source>Burn factory presets</source>
        <translation>Записать заводские пресеты</translation>
    </message>
    <message>
        <source>Connect a mixer controller, or burn the one connected.</source>
        <translation>Подключите микшерный контроллер или запишите подключённый.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes.</source>
        <translation>Заводской образ %1 отсутствует или имеет размер не %2 байт.</translation>
    </message>
    <message>
        <source>Factory presets written and saved.</source>
        <translation>Заводские пресеты записаны и сохранены.</translation>
    </message>
    <message>
        <source>Writing the factory presets failed; nothing was saved.</source>
        <translation>Не удалось записать заводские пресеты; ничего не сохранено.</translation>
    </message>
    <message>
        <source>The factory presets were written but saving them failed.</source>
        <translation>Заводские пресеты записаны, но сохранить их не удалось.</translation>
    </message>
    <message>
        <source>The connected device is not a mixer controller; nothing was written.</source>
        <translation>Подключённое устройство не является микшерным контроллером; ничего не записано.</translation>
    </message>
    <message>
        <source>The factory image %1 is missing or is not %2 bytes; nothing was written.</source>
        <translation>Заводской образ %1 отсутствует или имеет размер не %2 байт; ничего не записано.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Ничего не записано.</translation>
    </message>
    <message>
        <source>Write the factory presets into the connected %1 and save them?</source>
        <translation>Записать заводские пресеты в подключённый %1 и сохранить их?</translation>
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
        <translation>MIDI-монитор</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Knob[1]</source>
        <translation>Ручка[1]</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скор.</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Афтертач</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нота</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>По час.</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрая</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Пэд[1]</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Кратковр.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Прогр.</translation>
    </message>
    <message>
        <source>MCP</source>
        <translation>MCP</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Comb MCP</source>
        <translation>Комб. MCP</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Glob</source>
        <translation>Общие</translation>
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
        <translation>Темп</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Длит.</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Пресет 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Пресет 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Пресет 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Пресет 4</translation>
    </message>
    <message>
        <source>Presets 5</source>
        <translation>Пресет 5</translation>
    </message>
    <message>
        <source>Presets 6</source>
        <translation>Пресет 6</translation>
    </message>
    <message>
        <source>Presets 7</source>
        <translation>Пресет 7</translation>
    </message>
    <message>
        <source>Presets 8</source>
        <translation>Пресет 8</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Сохранить </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Сохраняет настройки в устройстве, чтобы&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;текущие настройки сохранились после выключения.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Сохраняются все пресеты, а не только&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;выбранный.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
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
        <translation>Кривая</translation>
    </message>
    <message>
        <source>PadAftertouch</source>
        <translation>AT пэдов</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Свинг</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синх</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Фикс.</translation>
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
        <translation>Октава</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Транспон.</translation>
    </message>
    <message>
        <source>Button[1]</source>
        <translation>Кнопка[1]</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>CC Single</source>
        <translation>CC одиноч.</translation>
    </message>
    <message>
        <source>CC Push</source>
        <translation>CC нажатие</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Калибровка пэдов</translation>
    </message>
    <message>
        <source>Knob1</source>
        <translation>Ручка1</translation>
    </message>
    <message>
        <source>Knob2</source>
        <translation>Ручка2</translation>
    </message>
    <message>
        <source>Knob3</source>
        <translation>Ручка3</translation>
    </message>
    <message>
        <source>Knob4</source>
        <translation>Ручка4</translation>
    </message>
    <message>
        <source>Knob5</source>
        <translation>Ручка5</translation>
    </message>
    <message>
        <source>Knob6</source>
        <translation>Ручка6</translation>
    </message>
    <message>
        <source>Knob7</source>
        <translation>Ручка7</translation>
    </message>
    <message>
        <source>Knob8</source>
        <translation>Ручка8</translation>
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
        <translation>Успешно сохранено!</translation>
    </message>
    <message>
        <source> - [2]</source>
        <translation> - [2]</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>ПЭД%1</translation>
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
        <translation>Знач. 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Знач. 2</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
</context>
<context>
    <name>PavPadMin</name>
    <message>
        <source>Note</source>
        <translation>Нота</translation>
    </message>
    <message>
        <source>MinVel</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>MaxVel</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Знач. 1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Знач. 2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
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
        <translation>Прогр.</translation>
    </message>
    <message>
        <source>Sysex</source>
        <translation>Sysex</translation>
    </message>
    <message>
        <source>PAD%1</source>
        <translation>ПЭД%1</translation>
    </message>
    <message>
        <source>Save successfully!</source>
        <translation>Успешно сохранено!</translation>
    </message>
    <message>
        <source>Pav-Pad</source>
        <translation>Pav-Pad</translation>
    </message>
    <message>
        <source>Midi Code </source>
        <translation>MIDI-монитор</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Pad[1]</source>
        <translation>Пэд[1]</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>Channel 9</source>
        <translation>Канал 9</translation>
    </message>
    <message>
        <source>Channel 10</source>
        <translation>Канал 10</translation>
    </message>
    <message>
        <source>Channel 11</source>
        <translation>Канал 11</translation>
    </message>
    <message>
        <source>Channel 12</source>
        <translation>Канал 12</translation>
    </message>
    <message>
        <source>Channel 13</source>
        <translation>Канал 13</translation>
    </message>
    <message>
        <source>Channel 14</source>
        <translation>Канал 14</translation>
    </message>
    <message>
        <source>Channel 15</source>
        <translation>Канал 15</translation>
    </message>
    <message>
        <source>Channel 16</source>
        <translation>Канал 16</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>CC Toggle</source>
        <translation>CC Toggle</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Кратковр.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Undefine</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Led</source>
        <translation>Led</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Пэд</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Note repeat</source>
        <translation>Повтор нот</translation>
    </message>
    <message>
        <source>Rate+</source>
        <translation>Частота+</translation>
    </message>
    <message>
        <source>Rate-</source>
        <translation>Частота-</translation>
    </message>
    <message>
        <source>swing+</source>
        <translation>свинг+</translation>
    </message>
    <message>
        <source>swing-</source>
        <translation>свинг-</translation>
    </message>
    <message>
        <source>Pad bank+</source>
        <translation>Банк пэдов+</translation>
    </message>
    <message>
        <source>Pad bank-</source>
        <translation>Банк пэдов-</translation>
    </message>
    <message>
        <source>Latch</source>
        <translation>Фикс.</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Общие</translation>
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
        <translation>Кривая</translation>
    </message>
    <message>
        <source>Aftertouch</source>
        <translation>Афтертач</translation>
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
        <translation>Банк</translation>
    </message>
    <message>
        <source>Pad Calibration Mode</source>
        <translation>Калибровка пэдов</translation>
    </message>
    <message>
        <source>Note Repeat</source>
        <translation>Повтор нот</translation>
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
        <translation>Длит.</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синх</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Свинг</translation>
    </message>
    <message>
        <source>Presets 1</source>
        <translation>Пресет 1</translation>
    </message>
    <message>
        <source>Presets 2</source>
        <translation>Пресет 2</translation>
    </message>
    <message>
        <source>Presets 3</source>
        <translation>Пресет 3</translation>
    </message>
    <message>
        <source>Presets 4</source>
        <translation>Пресет 4</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Сохранить </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Persist Settings to the device so that&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;the current Settings remain after it shuts&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;down This saves all presets instead of the&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;currently selected preset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Сохраняет настройки в устройстве, чтобы&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;текущие настройки сохранились после выключения.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Сохраняются все пресеты, а не только&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;выбранный.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
</context>
</TS>
