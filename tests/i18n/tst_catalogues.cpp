// The eleven catalogues against the sources: lupdate over a copy finds nothing new and
// nothing unfinished, every catalogue holds the same texts, and the rows that must read
// exactly so do, as the program loads them.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QStringList kLanguages{"de", "en", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh_CN", "zh_Hans"};

// One translation element as read from a catalogue. readTs fills it, and both catalogue tests
// compare it.
struct Entry {
    QString translation;
    QString type;   // "" finished, "unfinished", "vanished", "obsolete"
};
using Catalogue = QMap<QPair<QString, QString>, Entry>;   // (context, source) -> entry

// Streams a .ts file one start element at a time. Each translation is keyed by the last name and
// source text seen before it, so it relies on the context name and the source preceding the
// translation in the file.
Catalogue readTs(const QString& path)
{
    Catalogue out;
    QFile file(path);
    // A file that cannot be opened yields an empty catalogue. For a copy this fails the QVERIFY2
    // below; for an original, every entry of its copy is reported as missing.
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Entry e;
            e.type = xml.attributes().value("type").toString();
            e.translation = xml.readElementText();
            // insert replaces an existing key, so a context and source that appear twice keep only
            // the later translation.
            out.insert({context, source}, e);
        }
    }
    return out;
}

// The root of the source tree, fixed at build time by a macro. Every catalogue path and lupdate's
// working directory are built from it.
QString sourceFolder()
{
    return QStringLiteral(CORVANE_SOURCE_DIR);
}

// Looks a text up as the program would, through the compiled catalogue in the resources. A missing
// catalogue gives "<no catalogue>", which matches no expected text. A null result, meaning no
// translation, falls back to the source itself.
QString translated(const QString& language, const char* context, const char* source)
{
    QTranslator translator;
    if (!translator.load(":/i18n/Corvane_" + language + ".qm"))
        return QStringLiteral("<no catalogue>");
    const QString text = translator.translate(context, source);
    return text.isNull() ? QString::fromUtf8(source) : text;
}

} // namespace

// Qt Test runs each private slot in turn. quotedRows runs once for every row that quotedRows_data
// adds.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void cataloguesCoverTheSources();
    void cataloguesAgree();
    void quotedRows_data();
    void quotedRows();
    void titleStaysInEveryLanguage();
};

// lupdate over the tree into copies of the catalogues: a text the sources use and a
// catalogue lacks shows up as unfinished; so does one nobody translated.
void TestCatalogues::cataloguesCoverTheSources()
{
    // lupdate works on copies in a temporary directory, so the catalogues in the tree are never
    // rewritten. The copies vanish when tmp goes out of scope.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QStringList copies;
    for (const QString& lang : kLanguages) {
        const QString from = sourceFolder() + "/Resources/i18n/Corvane_" + lang + ".ts";
        const QString to = tmp.filePath("Corvane_" + lang + ".ts");
        QVERIFY2(QFile::copy(from, to), qPrintable(from));
        copies << to;
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(sourceFolder());
    // With -no-obsolete, lupdate drops from the copies any text the scanned folders no longer use,
    // so a key the original has but its copy lacks marks a stale entry. With -locations none, no
    // source references are written into the copies.
    lupdate.start(QStringLiteral(CORVANE_LUPDATE), QStringList{"-locations", "none", "-no-obsolete", "-extensions", "cpp,h,ui", "app",
                                          "UI", "KOVA", "USBConnect", "CycleBuffer", "-ts"}
                                  + copies);
    // Waits at most 60 seconds. A timeout or a non-zero exit code fails the test before any
    // catalogue is compared.
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);

    // Problems from every language are gathered, so a single run reports them all rather than
    // stopping at the first.
    QStringList problems;
    for (int i = 0; i < kLanguages.size(); ++i) {
        const Catalogue before = readTs(sourceFolder() + "/Resources/i18n/Corvane_" + kLanguages[i] + ".ts");
        const Catalogue after = readTs(copies[i]);
        QVERIFY2(!after.isEmpty(), qPrintable(copies[i]));
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const QString where = kLanguages[i] + " " + it.key().first + ": \"" + it.key().second.left(60) + "\"";
            // A key only the copy holds is a text the sources use that the catalogue lacked. A key
            // in both counts as unfinished if its type attribute is set or its translation is
            // empty.
            if (!before.contains(it.key()))
                problems << "missing " + where;
            else if (!it->type.isEmpty() || it->translation.isEmpty())
                problems << "unfinished " + where;
        }
        // This is the reverse check. Because lupdate removed unused texts from the copy, any key
        // of the original missing there is no longer used.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key()))
                problems << "no longer used " + kLanguages[i] + " " + it.key().first + ": \"" + it.key().second.left(60) + "\"";
        }
    }
    // Only the first 40 problems are printed, followed by the total, so the failure message stays
    // readable.
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.mid(0, 40).join('\n') + QString("\n(%1 in all)").arg(problems.size())));
}

// The same texts everywhere; English maps each text to itself; the two Chinese catalogues
// are one; placeholders survive translation.
void TestCatalogues::cataloguesAgree()
{
    QHash<QString, Catalogue> all;
    for (const QString& lang : kLanguages)
        all.insert(lang, readTs(sourceFolder() + "/Resources/i18n/Corvane_" + lang + ".ts"));
    // English is the reference. Each English translation must equal its source, and every
    // catalogue must hold exactly its keys. QMap keys come out sorted, so comparing key lists
    // compares sets of (context, source) pairs whatever the order in the file.
    const Catalogue& en = all.value("en");
    QVERIFY(!en.isEmpty());
    QStringList problems;
    for (auto it = en.cbegin(); it != en.cend(); ++it) {
        if (it->translation != it.key().second)
            problems << "en differs: " + it.key().first + " \"" + it.key().second.left(60) + "\"";
    }
    for (const QString& lang : kLanguages) {
        const Catalogue& c = all.value(lang);
        if (c.keys() != en.keys())
            problems << lang + " holds other texts than en";
        // The pattern takes % and one digit, so "%10" counts as "%1". Sorting both lists allows a
        // translation to reorder placeholders. For example, a source of "%1 of %2" and a
        // translation of "%2 / %1" both give [%1, %2], while a dropped or doubled placeholder
        // still differs.
        static const QRegularExpression placeholder("%\\d");
        for (auto it = c.cbegin(); it != c.cend(); ++it) {
            QStringList want, got;
            auto m = placeholder.globalMatch(it.key().second);
            while (m.hasNext())
                want << m.next().captured();
            m = placeholder.globalMatch(it->translation);
            while (m.hasNext())
                got << m.next().captured();
            want.sort();
            got.sort();
            if (want != got)
                problems << lang + " placeholders: " + it.key().first + " \"" + it.key().second.left(60) + "\"";
        }
    }
    // value() of a key missing from zh_Hans returns an empty Entry, so a missing key is reported
    // unless its zh_CN translation is empty too. A key only zh_Hans holds is caught by the key
    // comparison against English above.
    const Catalogue& cn = all.value("zh_CN");
    const Catalogue& hans = all.value("zh_Hans");
    for (auto it = cn.cbegin(); it != cn.cend(); ++it) {
        if (hans.value(it.key()).translation != it->translation)
            problems << "zh_CN and zh_Hans differ: " + it.key().first + " \"" + it.key().second.left(60) + "\"";
    }
    // Unlike the coverage test, this failure message prints no total.
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.mid(0, 40).join('\n')));
}

// Each row gives a language, a context, a source and the exact text that the compiled catalogue
// must return. The tag joins the first three, so a failure names its row.
void TestCatalogues::quotedRows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    // Expected texts are decoded from UTF-8 because the tables hold non-ASCII literals. The other
    // columns and the tag take the raw bytes.
    const auto row = [](const char* lang, const char* ctx, const char* src, const char* text) {
        QTest::addRow("%s %s %s", lang, ctx, src) << lang << ctx << src << QString::fromUtf8(text);
    };
    // The three texts of the small keyboard's form, in every catalogue.
    struct Mini { const char* lang; const char* clear; const char* save; const char* restore; };
    static const Mini mini[] = {
        {"de", "Löschen", "Konfiguration speichern", "Werkseinstellungen werden wiederhergestellt"},
        {"en", "Clear", "Save Config", "Restoring factory Settings"},
        {"es", "Borrar", "Guardar configuración", "Restaurando los ajustes de fábrica"},
        {"fr", "Effacer", "Enregistrer la config", "Restauration des réglages d'usine"},
        {"it", "Cancella", "Salva config", "Ripristino delle impostazioni di fabbrica in corso"},
        {"ja", "クリア", "設定を保存", "工場出荷時の設定に復元中"},
        {"ko", "지우기", "구성 저장", "공장 설정 복원 중"},
        {"pt", "Limpar", "Salvar config", "Restaurando as configurações de fábrica"},
        {"ru", "Очистить", "Сохранить конфиг.", "Восстановление заводских настроек"},
        {"zh_CN", "清除", "保存配置", "恢复出厂设置"},
        {"zh_Hans", "清除", "保存配置", "恢复出厂设置"},
    };
    for (const Mini& m : mini) {
        row(m.lang, "Keo25Mini", "Clear", m.clear);
        row(m.lang, "Keo25Mini", "Save Config", m.save);
        row(m.lang, "Keo25Mini", "Restoring factory Settings", m.restore);
    }

    // The five captions and the save message of the pad and second-generation forms.
    struct Pad { const char* lang; const char* clear; const char* exp; const char* imp; const char* reset; const char* save; const char* saved; };
    // This table has no English row, so English in these contexts is checked only by the identity
    // rule in cataloguesAgree. Trailing blanks, as in "Speichern ", are part of the expected text
    // for the source "Save ". Each language expands to 5 captions in 3 contexts plus one message,
    // 16 rows each and 160 in all.
    static const Pad pad[] = {
        {"de", "Löschen", "Exportieren", "Importieren", "Zurücksetzen", "Speichern ", "Erfolgreich gespeichert!"},
        {"es", "Borrar", "Exportar", "Importar", "Restablecer", "Guardar", "¡Guardado correctamente!"},
        {"fr", "Effacer", "Exporter", "Importer", "Réinitialiser", "Enregistrer", "Enregistrement réussi !"},
        {"it", "Cancella", "Esporta", "Importa", "Ripristina", "Salva ", "Salvataggio riuscito!"},
        {"ja", "クリア", "エクスポート", "インポート", "リセット", "保存", "保存しました！"},
        {"ko", "지우기", "내보내기", "가져오기", "초기화", "저장", "저장되었습니다!"},
        {"pt", "Limpar", "Exportar", "Importar", "Redefinir", "Salvar", "Salvo com sucesso!"},
        {"ru", "Очистить", "Экспорт", "Импорт", "Сброс", "Сохранить ", "Успешно сохранено!"},
        {"zh_CN", "清除", "导出", "导入", "重置", "保存", "保存成功！"},
        {"zh_Hans", "清除", "导出", "导入", "重置", "保存", "保存成功！"},
    };
    for (const Pad& p : pad) {
        for (const char* ctx : {"PavPad", "PavPadMin", "Keo25II"}) {
            row(p.lang, ctx, "Clear", p.clear);
            row(p.lang, ctx, "Export", p.exp);
            row(p.lang, ctx, "Import", p.imp);
            row(p.lang, ctx, "Reset", p.reset);
            row(p.lang, ctx, "Save ", p.save);
        }
        row(p.lang, "PavPad", "Save successfully!", p.saved);
    }

    // The mixer's five captions and its messages.
    struct Mixer { const char* lang; const char* clear; const char* save; const char* exp; const char* imp; const char* restore;
                   const char* failed; const char* saved; const char* exported; const char* imported; const char* tip;
                   const char* question; };
    // Ten languages with 11 rows each add 110 rows. As with the pad table, there is no English
    // entry.
    static const Mixer mixer[] = {
        {"de", "Löschen", "Speichern", "Konfig. exportieren", "Konfig. importieren", "Werks-Presets wiederherstellen",
         "Schreiben der Daten fehlgeschlagen !", "Konfiguration erfolgreich gespeichert!", "Export erfolgreich!", "Import erfolgreich!",
         "Hinweis zum Zurücksetzen der Konfiguration", "Auf Werkseinstellungen zurücksetzen?"},
        {"es", "Borrar", "Guardar", "Exportar configuración", "Importar configuración", "Restaurar ajustes de fábrica",
         "¡Error al escribir los datos!", "¡Configuración guardada correctamente!", "¡Exportación correcta!", "¡Importación correcta!",
         "Aviso de restauración de configuración", "¿Restaurar los ajustes de fábrica?"},
        {"fr", "Effacer", "Enregistrer", "Exporter la config", "Importer la config", "Restaurer les préréglages d'usine",
         "Échec de l'écriture des données !", "Configuration enregistrée !", "Exportation réussie !", "Importation réussie !",
         "Info de restauration de config", "Rétablir les réglages d'usine ?"},
        {"it", "Cancella", "Salva", "Esporta config", "Importa config", "Ripristina preset di fabbrica",
         "Scrittura dei dati non riuscita!", "Configurazione salvata correttamente!", "Esportazione riuscita!", "Importazione riuscita!",
         "Avviso ripristino configurazione", "Ripristinare le impostazioni di fabbrica?"},
        {"ja", "クリア", "保存", "設定をエクスポート", "設定をインポート", "工場出荷時のプリセットに戻す",
         "データの書き込みに失敗しました！", "設定を保存しました！", "エクスポートに成功しました！", "インポートに成功しました！",
         "設定の復元に関するヒント", "工場出荷時の設定に戻しますか？"},
        {"ko", "지우기", "저장", "구성 내보내기", "구성 가져오기", "공장 프리셋 복원",
         "데이터 쓰기에 실패했습니다 !", "구성 저장 성공!", "내보내기 성공!", "가져오기 성공!",
         "구성 복원 안내", "공장 설정으로 구성을 복원하시겠습니까 ?"},
        {"pt", "Limpar", "Salvar", "Exportar config", "Importar config", "Restaurar predefinições de fábrica",
         "Falha ao gravar os dados !", "Configuração salva com sucesso!", "Exportação bem-sucedida!", "Importação bem-sucedida!",
         "Aviso de restauração da configuração", "Continuar restaurando a configuração de fábrica ?"},
        {"ru", "Очистить", "Сохранить", "Экспорт конфиг.", "Импорт конфиг.", "Восстановить заводские пресеты",
         "Не удалось записать данные !", "Конфигурация сохранена!", "Экспорт выполнен успешно!", "Импорт выполнен успешно!",
         "Подсказка о сбросе конфигурации", "Восстановить заводские настройки ?"},
        {"zh_CN", "清除", "保存", "导出配置", "导入配置", "恢复出厂预设",
         "写入数据失败！", "配置保存成功！", "导出成功！", "导入成功！", "恢复出厂提示", "确定恢复出厂设置吗？"},
        {"zh_Hans", "清除", "保存", "导出配置", "导入配置", "恢复出厂预设",
         "写入数据失败！", "配置保存成功！", "导出成功！", "导入成功！", "恢复出厂提示", "确定恢复出厂设置吗？"},
    };
    for (const Mixer& m : mixer) {
        row(m.lang, "PavMixer", "Clear", m.clear);
        row(m.lang, "PavMixer", "Save", m.save);
        // The source key has two blanks. The lookup must match the catalogue's source exactly, so
        // the key is kept as it stands.
        row(m.lang, "PavMixer", "Export  config", m.exp);
        row(m.lang, "PavMixer", "Import config", m.imp);
        row(m.lang, "PavMixer", "Restore factory Presets", m.restore);
        row(m.lang, "PavMixer", "Write data failed !", m.failed);
        row(m.lang, "PavMixer", "Save Config Succeed!", m.saved);
        row(m.lang, "PavMixer", "Export success!", m.exported);
        row(m.lang, "PavMixer", "Import success!", m.imported);
        row(m.lang, "PavMixer", "Revert Config Tip", m.tip);
        row(m.lang, "PavMixer", "Continue to Config to factory setting ?", m.question);
    }
}

// Context and source go back to UTF-8 bytes for the char-pointer lookup. The comparison is exact,
// blanks and punctuation included.
void TestCatalogues::quotedRows()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(translated(language, context.toUtf8().constData(), source.toUtf8().constData()), expected);
}

// The form asks for "Corvane 1.4.8"; no catalogue turns it into anything else.
void TestCatalogues::titleStaysInEveryLanguage()
{
    // Every language must return the title unchanged. A language whose compiled catalogue is
    // missing gets "<no catalogue>" and fails here.
    for (const QString& lang : kLanguages)
        QCOMPARE(translated(lang, "MainView", "Corvane 1.4.8"), QString("Corvane 1.4.8"));
}

// The macro supplies a main that runs the tests under a QCoreApplication. The .moc include
// provides the meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
