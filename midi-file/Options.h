// Command-line option parser for tools built on the library. Options are
// defined by strings such as "o|output=s:out.mid" (aliases, type, default) and
// read back by name in the type the caller wants. Errors end the process.

#ifndef SMF_OPTIONS_H
#define SMF_OPTIONS_H

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace smf {

class Option_register {
public:
    Option_register();
    Option_register(const std::string& definition, char type, const std::string& defaultOption);
    Option_register(const std::string& definition, char type, const std::string& defaultOption,
                    const std::string& modifiedOption);
    ~Option_register();

    void clearModified();
    void setDefinition(const std::string& value);
    void setDescription(const std::string& value);
    void setDefault(const std::string& value);
    void setModified(const std::string& value);
    void setType(char value);
    const std::string& getDefinition();
    const std::string& getDescription();
    const std::string& getDefault();
    const std::string& getModified();
    // The given value once one was given, else the default.
    const std::string& getOption();
    bool isModified();
    char getType();
    void reset();
    void print(std::ostream& out);

protected:
    std::string definition;
    std::string description;
    std::string defaultOption;
    std::string modifiedOption;
    bool modifiedQ;
    char type; // s, i, f, d, b or c
};

class Options {
public:
    Options();
    Options(int argc, char** argv);
    ~Options();
    // Registers are owned by pointer: copying would free them twice.
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;

    int argc() const;
    const std::vector<std::string>& argv() const;

    int define(const std::string& aDefinition);
    int define(const std::string& aDefinition, const std::string& description);
    const std::string& getArg(int index);
    const std::string& getArgument(int index);
    int getArgCount();
    int getArgumentCount();
    const std::vector<std::string>& getArgList();
    const std::vector<std::string>& getArgumentList();
    bool getBoolean(const std::string& optionName);
    std::string getCommand();
    const std::string& getCommandLine();
    std::string getDefinition(const std::string& optionName);
    double getDouble(const std::string& optionName);
    char getFlag();
    char getChar(const std::string& optionName);
    float getFloat(const std::string& optionName);
    int getInt(const std::string& optionName);
    int getInteger(const std::string& optionName);
    std::string getString(const std::string& optionName);
    // The type character, -1 for an undefined name.
    int getType(const std::string& optionName);
    bool optionsArg();
    void print(std::ostream& out);
    void printOptionList(std::ostream& out);
    void printOptionListBooleanState(std::ostream& out);
    void printRegister(std::ostream& out);
    // Processing returns the index after the last argument looked at.
    int process(int argc, char** argv, int error_check = 1, int suppress = 0);
    int process(int error_check = 1, int suppress = 0);
    void reset();
    int xverify(int argc, char** argv, int error_check = 1, int suppress = 0);
    int xverify(int error_check = 1, int suppress = 0);
    void setFlag(char aFlag);
    void setModified(const std::string& optionName, const std::string& optionValue);
    void setOptions(int argc, char** argv);
    void appendOptions(int argc, char** argv);
    void appendOptions(const std::string& strang);
    void appendOptions(const std::vector<std::string>& argv);
    bool isDefined(const std::string& name);

protected:
    int getRegIndex(const std::string& optionName);
    int optionQ(const std::string& aString, int& index);
    int storeOption(int index, int& position, int& grouping);

    int m_errorCheck;
    int m_argc;
    std::vector<std::string> m_argv;
    std::string m_commandLine;
    char m_optionFlag;
    std::vector<std::string> m_argument;
    std::vector<Option_register*> m_registers;
    std::map<std::string, int> m_optionNames;
    bool m_suppressOptionsList;
    bool m_optionsArgument;
};

} // namespace smf

#endif // SMF_OPTIONS_H
