// Command-line option parser: definitions, value forms, grouping, string
// splitting, listings, and the errors that end the process (run in a child).

#include "Options.h"

#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Arguments as argc/argv for the parser.
class Args {
public:
    explicit Args(const QStringList& words)
    {
        for (const QString& w : words)
            m_strings.push_back(w.toStdString());
        // Pointers are taken only after every string is stored, because growing m_strings can move
        // the strings and leave earlier pointers dangling.
        for (std::string& s : m_strings)
            m_pointers.push_back(&s[0]);
        // A trailing null like a program's argv; argc() counts only the strings before it.
        m_pointers.push_back(nullptr);
    }
    int argc() const { return int(m_strings.size()); }
    // The pointers refer to this object's own strings, so they are usable only while this Args
    // lives.
    char** argv() { return m_pointers.data(); }

private:
    std::vector<std::string> m_strings;
    std::vector<char*> m_pointers;
};

struct ChildResult {
    // Stays -1 when the pipes cannot be made or the child does not exit normally, e.g. when a
    // signal ends it.
    int exitCode = -1;
    QString out;
    QString err;
};

// Reads until end of file or a read error. End of file comes only once every write end is closed,
// which is why the parent closes its copies before calling this.
QString readAll(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, int(n));
    return QString::fromUtf8(bytes);
}

// Runs `body` in a forked child with its standard output and error captured;
// a body that returns exits with 99.
ChildResult runInChild(const std::function<void()>& body)
{
    ChildResult result;
    int outPipe[2];
    int errPipe[2];
    // On failure the default result comes back, and the test's comparisons then fail on exitCode
    // -1.
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        return result;
    // Text still buffered in the parent would be copied into the child and flushed into the
    // captured pipes, so it is written out before forking.
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The child's standard output and error now go into the pipes; the read ends belong to the
        // parent.
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        // The parser ends the process with its objects alive, by design: leave
        // at once with the status it chose, before a leak checker's exit hook.
        on_exit([](int status, void*) {
            // _exit skips stdio cleanup, so the captured text is pushed into the pipes here first.
            std::fflush(nullptr);
            _exit(status);
        }, nullptr);
        body();
        // Exit status 99 marks a body that came back without the parser ending the process. It
        // still passes through the handler above, so no expected code of 0 or 1 can come from
        // here.
        std::exit(99);
    }
    // The parent keeps only the read ends; an open write end here would keep readAll from ever
    // seeing end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    // Outputs are small: read them one after the other.
    result.out = readAll(outPipe[0]);
    result.err = readAll(errPipe[0]);
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    // Reaps the child. Only a normal exit sets exitCode.
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

void defineStandard(smf::Options& options)
{
    // Definition text as these tests use it: names joined by "|", then "=" and one type letter (b,
    // s, i, d or c), then an optional ":" and default. The single-letter booleans a, b, c and the
    // string x feed the group cases. Definitions print in this order, so processEnds_data's
    // listing depends on it.
    options.define("v|verbose=b", "say more");
    options.define("o|output=s:out.mid", "output file");
    options.define("n|number=i:10");
    options.define("a=b");
    options.define("b=b");
    options.define("c=b");
    options.define("x=s");
    options.define("d|delta=d:1.5");
    options.define("ch=c:z");
}

} // namespace

// Each slot is one test case; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void valueForms_data();
    void valueForms();
    void conversions_data();
    void conversions();
    void definitionParts();
    void undefinedNamesWithoutChecking();
    void processingAgainAddsValues();
    void splitString();
    void listings();
    void registerBasics();
    void commandLineAndReset();
    void emptyArgumentList();
    void longOptionName();
    void suppressedOptionsName();
    void processEnds_data();
    void processEnds();
};

// Rows give the argument list, the name asked about, its expected string value, whether getBoolean
// is true, and the non-option arguments in order.
void TestOptions::valueForms_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("given");
    QTest::addColumn<QStringList>("arguments");

    // A short boolean stores the word's text from its letter on: "-v" gives "v", and in "-abc" a
    // gets "abc" while c gets "c". The long form "--verbose" stores an empty string.
    QTest::newRow("-v file") << QStringList{"prog", "-v", "file"} << "verbose" << "v" << true
                             << QStringList{"file"};
    QTest::newRow("--verbose") << QStringList{"prog", "--verbose"} << "v" << "" << true
                               << QStringList{};
    QTest::newRow("not given") << QStringList{"prog", "file"} << "verbose" << "" << false
                               << QStringList{"file"};
    QTest::newRow("--output=a.mid") << QStringList{"prog", "--output=a.mid"} << "output" << "a.mid"
                                    << true << QStringList{};
    QTest::newRow("--output a.mid") << QStringList{"prog", "--output", "a.mid"} << "output"
                                    << "a.mid" << true << QStringList{};
    QTest::newRow("-oa.mid") << QStringList{"prog", "-oa.mid"} << "output" << "a.mid" << true
                             << QStringList{};
    QTest::newRow("-o a.mid") << QStringList{"prog", "-o", "a.mid", "rest"} << "o" << "a.mid"
                              << true << QStringList{"rest"};
    QTest::newRow("default") << QStringList{"prog"} << "output" << "out.mid" << false
                             << QStringList{};
    // An option that takes a value uses the next word even when that word starts with a dash.
    QTest::newRow("value that looks like an option") << QStringList{"prog", "-o", "-v"} << "o"
                                                     << "-v" << true << QStringList{};
    QTest::newRow("group -abc sets c") << QStringList{"prog", "-abc", "f"} << "c" << "c" << true
                                       << QStringList{"f"};
    QTest::newRow("group -abc sets a") << QStringList{"prog", "-abc"} << "a" << "abc" << true
                                       << QStringList{};
    // In a group, the first letter that takes a value uses the rest of the word ("5"). When
    // nothing is left, as in the next row, it uses the following argument.
    QTest::newRow("group -ax5") << QStringList{"prog", "-ax5", "f"} << "x" << "5" << true
                                << QStringList{"f"};
    QTest::newRow("group -ax 5") << QStringList{"prog", "-ax", "5", "f"} << "x" << "5" << true
                                 << QStringList{"f"};
    QTest::newRow("group -ax5 sets a") << QStringList{"prog", "-ax5"} << "a" << "ax5" << true
                                       << QStringList{};
    // A two-letter name is still a long option after "--".
    QTest::newRow("long option name of two letters") << QStringList{"prog", "--ch=q"} << "ch" << "q"
                                                     << true << QStringList{};
    // Parsing does not stop at the first plain argument; plain arguments are collected in order
    // around the options.
    QTest::newRow("arguments between options")
        << QStringList{"prog", "one", "-v", "two", "-n", "3", "three"} << "n" << "3" << true
        << QStringList{"one", "two", "three"};
    QTest::newRow("later value wins") << QStringList{"prog", "-n", "1", "--number=2"} << "n" << "2"
                                      << true << QStringList{};
    QTest::newRow("dash alone is an argument") << QStringList{"prog", "-", "-v"} << "v" << "v"
                                               << true << QStringList{"-"};
    // "--" ends option parsing, and every later word is an argument even when it starts with a
    // dash.
    QTest::newRow("double dash ends options") << QStringList{"prog", "--", "-v", "--output=x"}
                                              << "v" << "" << false
                                              << QStringList{"-v", "--output=x"};
    QTest::newRow("double dash after options") << QStringList{"prog", "-o", "x", "--", "-o"}
                                               << "o" << "x" << true << QStringList{"-o"};
    // An empty value after "=" makes the option take the next word, so "f" becomes the value
    // rather than an argument.
    QTest::newRow("empty long value takes the next argument")
        << QStringList{"prog", "--output=", "f"} << "output" << "f" << true << QStringList{};
}

void TestOptions::valueForms()
{
    QFETCH(QStringList, args);
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(bool, given);
    QFETCH(QStringList, arguments);

    smf::Options options;
    defineStandard(options);
    Args a(args);
    // process returns the full argc here.
    const int end = options.process(a.argc(), a.argv());
    QCOMPARE(end, args.size());

    const std::string name = option.toStdString();
    QCOMPARE(options.getBoolean(name), given);
    // An unset boolean's string is not checked; every other row compares the stored text.
    if (options.getType(name) != 'b' || given)
        QCOMPARE(QString::fromStdString(options.getString(name)), value);

    QStringList found;
    // getArg is 1-based here, while the program name comes from getCommand.
    for (int i = 1; i <= options.getArgCount(); i++)
        found << QString::fromStdString(options.getArg(i));
    QCOMPARE(found, arguments);
    QCOMPARE(QString::fromStdString(options.getCommand()), QString("prog"));
    QCOMPARE(options.getArgumentCount(), arguments.size());
}

// The same text is read as each type. "010" gives 8 as an integer but 10.0 as a double; "2.5"
// gives integer 2; text without digits gives 0; an empty string gives a NUL char.
void TestOptions::conversions_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<double>("asDouble");
    QTest::addColumn<QChar>("asChar");

    QTest::newRow("decimal") << "42" << 42 << 42.0 << QChar('4');
    QTest::newRow("hexadecimal") << "0x1F" << 31 << 31.0 << QChar('0');
    QTest::newRow("octal") << "010" << 8 << 10.0 << QChar('0');
    QTest::newRow("negative") << "-7" << -7 << -7.0 << QChar('-');
    QTest::newRow("no digits") << "abc" << 0 << 0.0 << QChar('a');
    QTest::newRow("float text") << "2.5" << 2 << 2.5 << QChar('2');
    QTest::newRow("empty") << "" << 0 << 0.0 << QChar(QChar::Null);
}

void TestOptions::conversions()
{
    QFETCH(QString, value);
    QFETCH(int, asInt);
    QFETCH(double, asDouble);
    QFETCH(QChar, asChar);

    smf::Options options;
    defineStandard(options);
    // setModified stores the text as if it had been given on the command line, overriding the
    // default 10.
    options.setModified("number", value.toStdString());
    QCOMPARE(options.getInt("number"), asInt);
    QCOMPARE(options.getInteger("n"), asInt);
    QCOMPARE(options.getDouble("number"), asDouble);
    QCOMPARE(options.getFloat("number"), float(asDouble));
    QCOMPARE(QChar(options.getChar("number")), asChar);
}

// define returns the new register's index, counting from 0.
void TestOptions::definitionParts()
{
    smf::Options options;
    // Spaces around names and the type letter are trimmed, but the default keeps everything after
    // the colon, so it becomes " out.mid" with its leading space.
    QCOMPARE(options.define("o|output = s : out.mid"), 0);
    // The empty alias between the two bars adds no name.
    QCOMPARE(options.define(" q | | quiet =  b "), 1);
    QCOMPARE(options.getType("output"), int('s'));
    QCOMPARE(options.getString("o"), std::string(" out.mid"));
    QCOMPARE(options.getType("quiet"), int('b'));
    QVERIFY(options.isDefined("q"));
    QVERIFY(!options.isDefined(""));
    // Lookup does not trim, so a name with a trailing space is not found.
    QVERIFY(!options.isDefined("output "));
    // The definition comes back exactly as written, spaces included; an unknown name gives an
    // empty string.
    QCOMPARE(options.getDefinition("output"), std::string("o|output = s : out.mid"));
    QCOMPARE(options.getDefinition("nothing"), std::string());
    // Everything after the first colon is the default, colons included.
    QCOMPARE(options.define("t|time=s:12:30"), 2);
    QCOMPARE(options.getString("time"), std::string("12:30"));
    QCOMPARE(options.define("w=i"), 3);
    // A definition with no default gives an empty string.
    QCOMPARE(options.getString("w"), std::string());
}

// A third process argument of 0 turns off the unknown-option error, and in this test lookups of
// unknown names no longer end the process either (compare scenarios 8 and 13).
void TestOptions::undefinedNamesWithoutChecking()
{
    smf::Options options;
    defineStandard(options);
    Args a({"prog", "-z", "5", "file", "--zeta=3", "--yes", "6"});
    options.process(a.argc(), a.argv(), 0);
    // Unknown "-z" and "--yes" each use the following word ("5", "6") as a value, while "--zeta=3"
    // uses only its own text, so "file" is the only argument.
    QCOMPARE(options.getArgCount(), 1);
    QCOMPARE(options.getArg(1), std::string("file"));
    QCOMPARE(options.getType("z"), -1);
    QCOMPARE(options.getString("z"), std::string("UNKNOWN OPTION"));
    QVERIFY(!options.getBoolean("zeta"));
    options.setModified("zeta", "1");
    // setModified on an unknown name does not create a definition.
    QVERIFY(!options.isDefined("zeta"));
}

void TestOptions::processingAgainAddsValues()
{
    smf::Options options;
    defineStandard(options);
    Args first({"prog", "-v", "in.mid"});
    options.process(first.argc(), first.argv());
    options.appendOptions(std::vector<std::string>{"-n", "5", "more"});
    // The three appended words join the three stored ones.
    QCOMPARE(options.argc(), 6);
    // With no arguments process parses the whole stored list again: values stay set and the
    // arguments are "in.mid" and "more".
    options.process();
    QVERIFY(options.getBoolean("verbose"));
    QCOMPARE(options.getInt("n"), 5);
    QCOMPARE(options.getArgCount(), 2);
    QCOMPARE(options.getArg(2), std::string("more"));

    Args second({"prog2", "-o", "x.mid"});
    // xverify replaces the stored list and command. Values set earlier stay, but the arguments
    // come only from the new list.
    options.xverify(second.argc(), second.argv());
    QCOMPARE(options.getCommand(), std::string("prog2"));
    QVERIFY(options.getBoolean("verbose")); // kept from before
    QCOMPARE(options.getString("output"), std::string("x.mid"));
    QCOMPARE(options.getArgCount(), 0);
}

void TestOptions::splitString()
{
    smf::Options options;
    // Words split at whitespace and quotes group spaces. A word that came from quotes ends with a
    // '\0' character counted in its length, so the expected words are built with explicit lengths.
    options.appendOptions(std::string("a \"b c\" d"));
    const std::vector<std::string> expected{"a", std::string("b c\0", 4), "d"};
    QCOMPARE(options.argv(), expected);
    QCOMPARE(options.argc(), 3);

    smf::Options quoted;
    // A closing quote ends a word even with no space after it ("'x y'z" gives two words). A
    // backslash before a quote keeps both characters and starts no quoting. Two quoted parts side
    // by side ('it''s') stay separate words.
    quoted.appendOptions(std::string("'x y'z  \t w\\'v 'it''s'"));
    const std::vector<std::string> words{std::string("x y\0", 4), "z", "w\\'v",
                                         std::string("it\0", 3), std::string("s\0", 2)};
    QCOMPARE(quoted.argv(), words);

    smf::Options escaped;
    // An escaped double quote stays literal with its backslash; a single quote inside double
    // quotes, and the reverse, is kept as the word's text.
    escaped.appendOptions(std::string("\\\"a b\\\" \"'\"'\"'"));
    const std::vector<std::string> escapedWords{"\\\"a", "b\\\"", std::string("'\0", 2),
                                                std::string("\"\0", 2)};
    QCOMPARE(escaped.argv(), escapedWords);

    smf::Options parsed;
    defineStandard(parsed);
    parsed.appendOptions(std::string("prog -o \"my song.mid\" -v"));
    parsed.process();
    // The quoted value keeps its trailing '\0', 12 characters in all.
    QCOMPARE(parsed.getString("output"), std::string("my song.mid\0", 12));
    QVERIFY(parsed.getBoolean("v"));
}

void TestOptions::listings()
{
    smf::Options options;
    options.define("v|verbose=b", "say more");
    options.define("o|output=s:out.mid", "output file");
    Args a({"prog", "-v"});
    options.process(a.argc(), a.argv());

    std::ostringstream list;
    // Names are listed in sorted order, each followed by its register index: v was defined first
    // (0), o second (1).
    options.printOptionList(list);
    QCOMPARE(list.str(), std::string("o\t1\noutput\t1\nv\t0\nverbose\t0\n"));

    std::ostringstream state;
    // The same names with each one's getBoolean result, so only the given -v and its alias show 1.
    options.printOptionListBooleanState(state);
    QCOMPARE(state.str(), std::string("o\t0\noutput\t0\nv\t1\nverbose\t1\n"));

    std::ostringstream print;
    // Definitions in definition order, each with a tab and its description.
    options.print(print);
    QCOMPARE(print.str(), std::string("v|verbose=b\tsay more\no|output=s:out.mid\toutput file\n"));

    std::ostringstream registers;
    options.printRegister(registers);
    QCOMPARE(registers.str(),
             std::string("definition:\tv|verbose=b\ndescription:\tsay more\ndefaultOption:\t\n"
                         "modifiedOption:\tv\nmodifiedQ:\t\t1\ntype:\t\tb\n"
                         "definition:\to|output=s:out.mid\ndescription:\toutput file\n"
                         "defaultOption:\tout.mid\nmodifiedOption:\t\nmodifiedQ:\t\t0\n"
                         "type:\t\ts\n"));
}

void TestOptions::registerBasics()
{
    // A default-built register has type 's', is unmodified and has no value.
    smf::Option_register empty;
    QCOMPARE(empty.getType(), 's');
    QVERIFY(!empty.isModified());
    QCOMPARE(empty.getOption(), std::string());

    // The arguments are the definition, type, default and modified text. A modified value "9"
    // marks the register modified and overrides the default.
    smf::Option_register reg("n=i:4", 'i', "4", "9");
    QVERIFY(reg.isModified());
    QCOMPARE(reg.getOption(), std::string("9"));
    reg.clearModified();
    QVERIFY(!reg.isModified());
    QCOMPARE(reg.getModified(), std::string());
    QCOMPARE(reg.getOption(), std::string("4"));
    reg.setModified("");
    // setModified with an empty string still marks the register modified, so the default no longer
    // shows.
    QCOMPARE(reg.getOption(), std::string()); // a given empty value counts
    reg.setDescription("count");
    // reset empties the definition, default and description and sets the type back to 's'.
    reg.reset();
    QCOMPARE(reg.getType(), 's');
    QCOMPARE(reg.getDefinition(), std::string());
    QCOMPARE(reg.getDefault(), std::string());
    QVERIFY(!reg.isModified());
    QCOMPARE(reg.getDescription(), std::string());
}

void TestOptions::commandLineAndReset()
{
    smf::Options options;
    defineStandard(options);
    QCOMPARE(options.getFlag(), '-');
    // The prefix character changes for parsing: with '+', "+v" and "++output=" are options and
    // "-v" becomes a plain argument.
    options.setFlag('+');
    Args a({"prog", "+v", "-v", "++output=o.mid"});
    smf::Options other;
    other.setOptions(a.argc(), a.argv());
    // The command line is the arguments joined by single spaces, with no definitions needed.
    QCOMPARE(other.getCommandLine(), std::string("prog +v -v ++output=o.mid"));

    options.process(a.argc(), a.argv());
    QVERIFY(options.getBoolean("v"));
    QCOMPARE(options.getString("output"), std::string("o.mid"));
    QCOMPARE(options.getArgCount(), 1);
    QCOMPARE(options.getArg(1), std::string("-v"));
    QVERIFY(!options.optionsArg());

    // reset drops the definitions and the stored list, giving argc -1 and arg count -1, but the
    // prefix character stays '+'.
    options.reset();
    QCOMPARE(options.argc(), -1);
    QVERIFY(options.argv().empty());
    QVERIFY(!options.isDefined("v"));
    QCOMPARE(options.getArgCount(), -1);
    QCOMPARE(options.getCommand(), std::string());
    QCOMPARE(options.getFlag(), '+');
}

// Nothing handed over: processing and the command line must not look at an
// argument that is not there.
void TestOptions::emptyArgumentList()
{
    smf::Options options;
    defineStandard(options);
    QCOMPARE(options.getCommandLine(), std::string());
    // With nothing stored, process returns 1 rather than an argument count.
    QCOMPARE(options.process(), 1);
    QCOMPARE(options.getArgCount(), -1);
    QCOMPARE(options.getCommand(), std::string());

    smf::Options zero(0, nullptr);
    QCOMPARE(zero.argc(), 0);
    QCOMPARE(zero.process(), 1);
}

void TestOptions::longOptionName()
{
    const std::string name(5000, 'k');
    smf::Options options;
    // A name of 5000 characters must still match when given as "--name=value", with the value
    // split off at "=".
    options.define(name + "|k=s");
    // Appending a count of 0 with a null list adds nothing; the vector that follows supplies the
    // program name as its first word.
    options.appendOptions(0, nullptr);
    std::vector<std::string> words{"prog", "--" + name + "=long", "x"};
    options.appendOptions(words);
    options.process();
    QCOMPARE(options.getString("k"), std::string("long"));
    QCOMPARE(options.getArgCount(), 1);
}

void TestOptions::suppressedOptionsName()
{
    smf::Options options;
    defineStandard(options);
    Args a({"prog", "--options", "x", "y"});
    // With a fourth argument of 1, "--options" neither lists nor raises the unknown-option error.
    // It is handled as an undefined option that uses "x" as its value, which leaves "y" as the
    // only argument.
    options.process(a.argc(), a.argv(), 1, 1);
    QCOMPARE(options.getArgCount(), 1);
    QCOMPARE(options.getArg(1), std::string("y"));
    QCOMPARE(options.getString("options"), std::string("UNKNOWN OPTION"));
}

// Each row's scenario number selects a case in processEnds, with the child's expected exit code,
// standard error and standard output.
void TestOptions::processEnds_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("out");

    // The definitions, each with a tab and its description, written to standard output by a
    // listing request and also after the unknown-option error.
    const QString list = "v|verbose=b\tsay more\no|output=s:out.mid\toutput file\n"
                         "n|number=i:10\t\na=b\t\nb=b\t\nc=b\t\nx=s\t\nd|delta=d:1.5\t\nch=c:z\t\n";
    QTest::newRow("no equals") << 0 << 1 << "Error: no \"=\" in option definition: xs\n" << "";
    QTest::newRow("type q") << 1 << 1 << "Error: unknown option type 'q' in defintion: x=q\n" << "";
    QTest::newRow("type sd") << 2 << 1
        << "Error: option type is invalid: sd in option definition: x=sd\n" << "";
    // After trimming, the type between "=" and ":" is empty, which is rejected as an invalid type.
    QTest::newRow("empty type") << 3 << 1
        << "Error: option type is invalid:  in option definition: x= :5\n" << "";
    QTest::newRow("alias twice") << 4 << 1
        << "Option \"v\" from definition:\n\tv|verbose=b\nis already defined in: \n\tv=b\n" << "";
    QTest::newRow("alias twice in one definition") << 5 << 1
        << "Option \"v\" from definition:\n\tv|v=b\nis already defined in: \n\tv|v=b\n" << "";
    QTest::newRow("-o at the end") << 6 << 1 << "Error: last option requires a parameter\n" << "";
    QTest::newRow("boolean with value") << 7 << 1
        << "Error: boolean variable cannot have any options: verbose\n" << "";
    QTest::newRow("unknown option") << 8 << 1 << "Error: unknown option \"z\".\n" << list;
    // A listing request ends the process with status 0 and writes nothing to standard error.
    QTest::newRow("--options lists") << 9 << 0 << "" << list;
    QTest::newRow("missing argument") << 10 << 1 << "Error: m_argument 5 does not exist.\n" << "";
    QTest::newRow("negative argument") << 11 << 1 << "Error: m_argument -1 does not exist.\n" << "";
    // "-ax" puts x, which takes a value, last in the group with no word after it, so it fails the
    // same way as "-o" at the end.
    QTest::newRow("group letter needs a value at the end") << 12 << 1
        << "Error: last option requires a parameter\n" << "";
    QTest::newRow("unknown name asked for") << 13 << 1 << "Error: unknown option \"nope\".\n"
                                            << list;
}

void TestOptions::processEnds()
{
    QFETCH(int, scenario);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QFETCH(QString, out);

    // Each scenario runs in a child because the parser ends the process; a case that returns
    // instead exits with 99 and fails the exit-code comparison.
    const ChildResult r = runInChild([scenario]() {
        smf::Options options;
        auto run = [&options](const QStringList& words) {
            Args a(words);
            options.process(a.argc(), a.argv());
        };
        switch (scenario) {
        case 0: options.define("xs"); break;
        case 1: options.define("x=q"); break;
        case 2: options.define("x=sd"); break;
        case 3: options.define("x= :5"); break;
        case 4:
            options.define("v=b");
            options.define("v|verbose=b");
            break;
        case 5: options.define("v|v=b"); break;
        case 6:
            defineStandard(options);
            run({"prog", "file", "-o"});
            break;
        case 7:
            defineStandard(options);
            run({"prog", "--verbose=1"});
            break;
        case 8:
            defineStandard(options);
            run({"prog", "-z"});
            break;
        case 9:
            defineStandard(options);
            run({"prog", "--options"});
            break;
        case 10:
            defineStandard(options);
            run({"prog", "a"});
            // Only one argument was given, so asking for the fifth ends the process.
            options.getArg(5);
            break;
        case 11:
            run({"prog"});
            options.getArg(-1);
            break;
        case 12:
            defineStandard(options);
            run({"prog", "-ax"});
            break;
        case 13:
            defineStandard(options);
            run({"prog"});
            // The default checking from process makes an unknown name looked up here end the
            // process, printing the definition list as well.
            options.getBoolean("nope");
            break;
        }
    });
    QCOMPARE(r.err, err);
    QCOMPARE(r.out, out);
    QCOMPARE(r.exitCode, exitCode);
}

QTEST_APPLESS_MAIN(TestOptions)
#include "tst_options.moc"
