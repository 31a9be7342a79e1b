/*
 * Parses command-line words against option definitions. An Option_register holds one option's
 * definition text, description, type letter, default value and given value. Options owns a list of
 * heap-allocated registers and a map from every alias name to a register index. Callers define
 * options, load words with setOptions or appendOptions, then call process or xverify. That pass
 * splits the words into plain arguments and option values, which it stores as "modified" in their
 * registers; getters return the given value or fall back to the default. Malformed definitions,
 * missing parameters and, with error checking on, unknown names print a message and end the
 * program.
 */
#include "Options.h"

#include <cctype>
#include <cstdlib>
#include <iostream>

namespace smf {

// ---------------------------------------------------------------------------
// Option_register

Option_register::Option_register()
    : modifiedQ(false), type('s')
{
}

// A new register is unmodified, so getOption returns aDefaultOption until setModified is called.
Option_register::Option_register(const std::string& aDefinition, char aType,
                                 const std::string& aDefaultOption)
    : definition(aDefinition), defaultOption(aDefaultOption), modifiedQ(false), type(aType)
{
}

Option_register::Option_register(const std::string& aDefinition, char aType,
                                 const std::string& aDefaultOption,
                                 const std::string& aModifiedOption)
    : Option_register(aDefinition, aType, aDefaultOption)
{
    // Marks the option as already given, so isModified is true from the start and getOption
    // returns aModifiedOption.
    setModified(aModifiedOption);
}

Option_register::~Option_register() = default;

void Option_register::clearModified()
{
    // After this getOption falls back to the default, and isModified reports false, which is what
    // a boolean option reads as.
    modifiedOption.clear();
    modifiedQ = false;
}

void Option_register::setDefinition(const std::string& value) { definition = value; }
void Option_register::setDescription(const std::string& value) { description = value; }
void Option_register::setDefault(const std::string& value) { defaultOption = value; }
void Option_register::setType(char value) { type = value; }

void Option_register::setModified(const std::string& value)
{
    // Any call counts as "given", even with an empty value; for a boolean option this flag is the
    // whole answer that getBoolean returns.
    modifiedOption = value;
    modifiedQ = true;
}

const std::string& Option_register::getDefinition() { return definition; }
const std::string& Option_register::getDescription() { return description; }
const std::string& Option_register::getDefault() { return defaultOption; }
const std::string& Option_register::getModified() { return modifiedOption; }
bool Option_register::isModified() { return modifiedQ; }
char Option_register::getType() { return type; }

const std::string& Option_register::getOption()
{
    return modifiedQ ? modifiedOption : defaultOption;
}

// Back to the state of a new register: a cleared value is no longer "given".
void Option_register::reset()
{
    definition.clear();
    description.clear();
    defaultOption.clear();
    modifiedOption.clear();
    modifiedQ = false;
    type = 's';
}

void Option_register::print(std::ostream& out)
{
    out << "definition:\t" << definition << '\n';
    out << "description:\t" << description << '\n';
    out << "defaultOption:\t" << defaultOption << '\n';
    out << "modifiedOption:\t" << modifiedOption << '\n';
    out << "modifiedQ:\t\t" << (modifiedQ ? 1 : 0) << '\n';
    out << "type:\t\t" << type << '\n';
}

// ---------------------------------------------------------------------------
// Options

namespace {

// The cast keeps negative char values away from std::isspace, for which only unsigned char values
// and EOF are defined.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Never returns, so callers need no code after it; the process ends with status 1.
[[noreturn]] void fail(const std::string& message)
{
    std::cerr << message << std::endl;
    std::exit(1);
}

} // namespace

// m_argc of -1 marks that no words are loaded yet; m_errorCheck of 1 makes unknown option names
// fatal in getRegIndex.
Options::Options()
    : m_errorCheck(1), m_argc(-1), m_optionFlag('-'), m_suppressOptionsList(false),
      m_optionsArgument(false)
{
    m_argv.reserve(100);
}

Options::Options(int argc, char** argv)
    : Options()
{
    setOptions(argc, argv);
}

// Options owns the registers it allocates in define, and reset deletes them.
Options::~Options() { reset(); }

int Options::argc() const { return m_argc; }

const std::vector<std::string>& Options::argv() const { return m_argv; }

// Replaces any earlier words. A null argv or a null entry becomes an empty string, so later
// indexing into m_argv needs no null checks; m_argc always ends equal to the number of stored
// words.
void Options::setOptions(int argc, char** argv)
{
    m_argv.clear();
    for (int i = 0; i < argc; i++)
        m_argv.emplace_back(argv && argv[i] ? argv[i] : "");
    m_argc = static_cast<int>(m_argv.size());
}

void Options::appendOptions(int argc, char** argv)
{
    for (int i = 0; i < argc; i++)
        m_argv.emplace_back(argv && argv[i] ? argv[i] : "");
    m_argc = static_cast<int>(m_argv.size());
}

void Options::appendOptions(const std::vector<std::string>& argv)
{
    m_argv.insert(m_argv.end(), argv.begin(), argv.end());
    m_argc = static_cast<int>(m_argv.size());
}

// Splits like a shell, roughly: quotes group words and are dropped; a closing
// quote ends its word and leaves a NUL character at the end of it.
void Options::appendOptions(const std::string& strang)
{
    std::vector<std::string> words;
    std::string word;
    bool doubleQuote = false;
    bool singleQuote = false;
    for (std::size_t i = 0; i < strang.size(); i++) {
        const char c = strang[i];
        // A quote right after a backslash is kept as a plain character, and the backslash stays in
        // the word too. Example: a "b c" d gives the words a, b c with a trailing NUL, and d.
        const bool escaped = i > 0 && strang[i - 1] == '\\';
        if (!singleQuote && c == '"' && !escaped) {
            if (doubleQuote) {
                word += '\0';
                words.push_back(word);
                word.clear();
            }
            doubleQuote = !doubleQuote;
            continue;
        }
        if (!doubleQuote && c == '\'' && !escaped) {
            if (singleQuote) {
                word += '\0';
                words.push_back(word);
                word.clear();
            }
            singleQuote = !singleQuote;
            continue;
        }
        if (!doubleQuote && !singleQuote && isSpace(c)) {
            if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
            continue;
        }
        word += c;
    }
    // Text after the last space is a word of its own; an unclosed quote simply runs to the end of
    // the string.
    if (!word.empty())
        words.push_back(word);
    appendOptions(words);
}

int Options::define(const std::string& aDefinition)
{
    // The form is aliases=type:default, aliases split by '|'. For example, "w|width=i:80" maps w
    // and width to one register of type 'i' with default "80". Whitespace is stripped from names
    // and type, but not from the default.
    const std::size_t equals = aDefinition.find('=');
    if (equals == std::string::npos)
        fail("Error: no \"=\" in option definition: " + aDefinition);

    std::string aliases = aDefinition.substr(0, equals);
    const std::string rest = aDefinition.substr(equals + 1);
    const std::size_t colon = rest.find(':');
    const std::string typeText = colon == std::string::npos ? rest : rest.substr(0, colon);
    const std::string defaultValue =
        colon == std::string::npos ? std::string() : rest.substr(colon + 1);

    std::string typePart;
    for (char c : typeText) {
        if (!isSpace(c))
            typePart += c;
    }
    if (typePart.size() != 1)
        fail("Error: option type is invalid: " + typePart + " in option definition: "
             + aDefinition);
    const char optionType = typePart[0];
    // Only the letters s, i, f, d, b and c are accepted; the type is used by storeOption, where
    // 'b' alone takes no value.
    if (std::string("sifdbc").find(optionType) == std::string::npos)
        fail(std::string("Error: unknown option type '") + optionType
             + "' in defintion: " + aDefinition);

    // The new register's index is its future position in m_registers. Names are mapped to it
    // before the push, so a definition whose alias clashes exits before the register is ever
    // listed.
    const int index = static_cast<int>(m_registers.size());
    auto* reg = new Option_register(aDefinition, optionType, defaultValue);

    // The added '|' lets the last alias be closed the same way as the others; empty names, as in
    // "a||b", are skipped.
    aliases += '|';
    std::string name;
    for (char c : aliases) {
        if (isSpace(c))
            continue;
        if (c != '|') {
            name += c;
            continue;
        }
        const auto found = m_optionNames.find(name);
        if (found != m_optionNames.end()) {
            // The earlier option may be this one (an alias given twice), which
            // is not in the register list yet.
            const std::string& earlier = found->second == index
                ? aDefinition
                : m_registers[static_cast<std::size_t>(found->second)]->getDefinition();
            std::cerr << "Option \"" << name << "\" from definition:\n"
                      << '\t' << aDefinition << '\n'
                      << "is already defined in: \n"
                      << '\t' << earlier << std::endl;
            std::exit(1);
        }
        if (!name.empty())
            m_optionNames[name] = index;
        name.clear();
    }

    m_registers.push_back(reg);
    return index;
}

int Options::define(const std::string& aDefinition, const std::string& description)
{
    const int index = define(aDefinition);
    // define has already pushed the register, so the index it returns is valid here.
    m_registers[static_cast<std::size_t>(index)]->setDescription(description);
    return index;
}

bool Options::isDefined(const std::string& name)
{
    return m_optionNames.find(name) != m_optionNames.end();
}

std::string Options::getDefinition(const std::string& optionName)
{
    const auto found = m_optionNames.find(optionName);
    if (found == m_optionNames.end())
        return std::string();
    return m_registers[static_cast<std::size_t>(found->second)]->getDefinition();
}

int Options::getRegIndex(const std::string& optionName)
{
    // The name "options" is reserved. Unless it is suppressed, asking for it (including via
    // --options on the command line) prints every definition and exits with status 0.
    if (m_suppressOptionsList && optionName == "options")
        return -1;
    if (optionName == "options") {
        print(std::cout);
        std::exit(0);
    }
    const auto found = m_optionNames.find(optionName);
    if (found != m_optionNames.end())
        return found->second;
    // With error checking off, callers get their fallbacks: getType -1, getBoolean false,
    // getString "UNKNOWN OPTION" and so getInt 0.
    if (m_errorCheck == 0)
        return -1;
    std::cerr << "Error: unknown option \"" << optionName << "\"." << std::endl;
    print(std::cout);
    std::exit(1);
}

int Options::getType(const std::string& optionName)
{
    const int index = getRegIndex(optionName);
    if (index < 0)
        return -1;
    return m_registers[static_cast<std::size_t>(index)]->getType();
}

bool Options::getBoolean(const std::string& optionName)
{
    const int index = getRegIndex(optionName);
    if (index < 0)
        return false;
    // True when the option was given at all; its value and the default string are not consulted.
    return m_registers[static_cast<std::size_t>(index)]->isModified();
}

std::string Options::getString(const std::string& optionName)
{
    const int index = getRegIndex(optionName);
    if (index < 0)
        return "UNKNOWN OPTION";
    return m_registers[static_cast<std::size_t>(index)]->getOption();
}

int Options::getInt(const std::string& optionName)
{
    // Base 0 follows C prefixes: "0x10" gives 16 and "010" gives 8. Text with no leading number
    // gives 0.
    return static_cast<int>(std::strtol(getString(optionName).c_str(), nullptr, 0));
}

int Options::getInteger(const std::string& optionName) { return getInt(optionName); }

double Options::getDouble(const std::string& optionName)
{
    return std::strtod(getString(optionName).c_str(), nullptr);
}

float Options::getFloat(const std::string& optionName)
{
    return static_cast<float>(getDouble(optionName));
}

char Options::getChar(const std::string& optionName)
{
    const std::string value = getString(optionName);
    return value.empty() ? '\0' : value[0];
}

void Options::setModified(const std::string& optionName, const std::string& optionValue)
{
    const int index = getRegIndex(optionName);
    if (index < 0)
        return;
    m_registers[static_cast<std::size_t>(index)]->setModified(optionValue);
}

const std::string& Options::getArg(int index)
{
    // Index 0 is the command name, so plain arguments are 1 to getArgCount.
    if (index < 0 || index >= static_cast<int>(m_argument.size()))
        fail("Error: m_argument " + std::to_string(index) + " does not exist.");
    return m_argument[static_cast<std::size_t>(index)];
}

const std::string& Options::getArgument(int index) { return getArg(index); }

// The command at index 0 is not counted; before xverify has run, m_argument is empty and this
// gives -1.
int Options::getArgCount() { return static_cast<int>(m_argument.size()) - 1; }

int Options::getArgumentCount() { return getArgCount(); }

const std::vector<std::string>& Options::getArgList() { return m_argument; }

const std::vector<std::string>& Options::getArgumentList() { return m_argument; }

std::string Options::getCommand()
{
    return m_argument.empty() ? std::string() : m_argument[0];
}

const std::string& Options::getCommandLine()
{
    // Built on first call and cached, so words appended later do not appear until reset clears the
    // cache.
    if (m_commandLine.empty() && !m_argv.empty()) {
        m_commandLine = m_argv[0];
        for (std::size_t i = 1; i < m_argv.size(); i++) {
            m_commandLine += ' ';
            m_commandLine += m_argv[i];
        }
    }
    return m_commandLine;
}

char Options::getFlag() { return m_optionFlag; }

void Options::setFlag(char aFlag) { m_optionFlag = aFlag; }

bool Options::optionsArg() { return m_optionsArgument; }

int Options::optionQ(const std::string& aString, int& /*argp*/)
{
    // "-x" and "--width" are options; "-" and "--" give 0. argp is not used.
    if (aString.empty() || aString[0] != m_optionFlag)
        return 0;
    // The flag alone is a plain argument (often "standard input"); the flag
    // twice ends the options.
    if (aString.size() == 1 || (aString.size() == 2 && aString[1] == m_optionFlag))
        return 0;
    return 1;
}

int Options::process(int argc, char** argv, int error_check, int suppress)
{
    setOptions(argc, argv);
    return xverify(error_check, suppress);
}

int Options::process(int error_check, int suppress) { return xverify(error_check, suppress); }

int Options::xverify(int argc, char** argv, int error_check, int suppress)
{
    setOptions(argc, argv);
    return xverify(error_check, suppress);
}

int Options::xverify(int error_check, int suppress)
{
    m_errorCheck = error_check;
    m_suppressOptionsList = suppress != 0;

    m_argument.clear();
    // The first word is kept as the command, so m_argument[0] matches argv[0].
    if (!m_argv.empty())
        m_argument.push_back(m_argv[0]);

    const std::string endOfOptions(2, m_optionFlag);
    bool optionsEnded = false;
    int index = 1;
    int position = 0;
    int grouping = 0;
    while (index < m_argc && index < static_cast<int>(m_argv.size())) {
        const std::string& arg = m_argv[static_cast<std::size_t>(index)];
        // The "--" word itself is dropped, and every later word is a plain argument, even if it
        // starts with the flag.
        if (!optionsEnded && arg == endOfOptions) {
            optionsEnded = true;
            index++;
            continue;
        }
        if (!optionsEnded && optionQ(arg, index)) {
            const int next = storeOption(index, position, grouping);
            // storeOption returns the same index while it is still inside a group of single-letter
            // flags such as "-ab"; once it moves on, the group state starts over for the next
            // word.
            if (next != index) {
                position = 0;
                grouping = 0;
            }
            index = next;
        } else {
            m_argument.push_back(arg);
            index++;
        }
    }
    return index;
}

// Handles three cases: the next letter of a group, a long option, or a short option. Examples,
// with a and b boolean and w integer: "-w80" and "-w 80" both give w the value 80. "--width=80"
// gives 80 after the '='. "-ab" sets a, returns the same index, then sets b on the next call.
// "-aw80" sets a, then gives w the rest of the word, 80.
int Options::storeOption(int index, int& position, int& grouping)
{
    const std::string arg = m_argv[static_cast<std::size_t>(index)];
    const int length = static_cast<int>(arg.size());
    std::string name;
    int optionType;
    bool longOption = false;

    if (grouping) {
        position++;
        name = arg.substr(static_cast<std::size_t>(position), 1);
        optionType = getType(name);
        if (optionType != 'b') {
            grouping = 0;
            // A non-boolean letter in a group takes the rest of the word as its value, so the
            // group ends here.
            position++;
        }
    } else if (length > 1 && arg[1] == m_optionFlag) {
        longOption = true;
        const std::size_t equals = arg.find('=', 2);
        const std::size_t end = equals == std::string::npos ? arg.size() : equals;
        name = arg.substr(2, end - 2);
        position = static_cast<int>(end);
        optionType = getType(name);
        if (position < length && arg[static_cast<std::size_t>(position)] == '=') {
            if (optionType == 'b')
                fail("Error: boolean variable cannot have any options: " + name);
            position++;
        }
    } else {
        position = 1;
        name = arg.substr(1, 1);
        optionType = getType(name);
        if (optionType != 'b')
            position = 2;
    }

    // Nothing follows the option letter or name, so the value is the whole next word; booleans
    // never consume one.
    if (position >= length && optionType != 'b') {
        index++;
        position = 0;
    }

    if (!longOption && optionType == 'b')
        grouping = position + 1 < length ? 1 : 0;

    // Reached when a value-taking option is the last word.
    if (index >= m_argc || index >= static_cast<int>(m_argv.size()))
        fail("Error: last option requires a parameter");

    // For a boolean the stored text is just the rest of its own word; only the fact that it is set
    // matters.
    setModified(name, m_argv[static_cast<std::size_t>(index)].substr(
                          static_cast<std::size_t>(position)));

    if (!grouping)
        index++;
    return index;
}

void Options::reset()
{
    // Every register was allocated with new in define; after reset all options must be defined
    // again. m_errorCheck and the flag character keep their values.
    for (Option_register* reg : m_registers)
        delete reg;
    m_registers.clear();
    m_optionNames.clear();
    m_argument.clear();
    m_commandLine.clear();
    m_argv.clear();
    m_argc = -1;
}

void Options::print(std::ostream& out)
{
    for (Option_register* reg : m_registers)
        out << reg->getDefinition() << '\t' << reg->getDescription() << '\n';
}

void Options::printRegister(std::ostream& out)
{
    for (Option_register* reg : m_registers)
        reg->print(out);
}

void Options::printOptionList(std::ostream& out)
{
    // Aliases of one option show the same register index.
    for (const auto& entry : m_optionNames)
        out << entry.first << '\t' << entry.second << '\n';
}

void Options::printOptionListBooleanState(std::ostream& out)
{
    // 1 marks an option that was given, whatever its type.
    for (const auto& entry : m_optionNames)
        out << entry.first << '\t'
            << (m_registers[static_cast<std::size_t>(entry.second)]->isModified() ? 1 : 0)
            << '\n';
}

} // namespace smf
