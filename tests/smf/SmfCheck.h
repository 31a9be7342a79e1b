// A small test harness for the MIDI-file library, which links no Qt:
// registered test functions, checks that report file and line, byte-string
// helpers and capture of the diagnostic streams.
#ifndef SMF_TEST_SMFCHECK_H
#define SMF_TEST_SMFCHECK_H

#include <cstdio>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#ifdef __linux__
#include <fstream>
#include <unistd.h>
#endif

namespace smftest {

// The address space of the process in bytes; 0 where the system does not tell.
inline std::size_t addressSpace()
{
#ifdef __linux__
    // The first figure in /proc/self/statm is the program's total size in pages, so 2560 pages of
    // 4096 bytes give 10 MiB.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    // If the file cannot be opened or read, this falls through to the 0 below.
    if (statm >> pages)
        return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
    return 0;
}

// runAll compares name with the first program argument to pick a single test.
struct TestCase {
    const char* name;
    std::function<void()> run;
};

// The function-local static is built on first use, so Registrars running in the static
// initialisers of other translation units can push to it whatever their order.
inline std::vector<TestCase>& registry()
{
    static std::vector<TestCase> tests;
    return tests;
}

// A single count shared by every check; runAll reads it before and after each test to judge that
// test.
inline int& failures()
{
    static int count = 0;
    return count;
}

// SMF_TEST defines one static Registrar per test, which adds the test to the registry before main
// runs.
struct Registrar {
    Registrar(const char* name, std::function<void()> run) { registry().push_back({ name, run }); }
};

// Counts the failure and reports it without stopping the test, so later checks still run.
inline void fail(const char* file, int line, const std::string& what)
{
    ++failures();
    std::fprintf(stderr, "FAIL %s:%d: %s\n", file, line, what.c_str());
}

// T needs an operator<< for ostream; CHECK_EQ uses this to print both sides.
template <class T>
std::string show(const T& value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// "90 3c 64" for a byte string.
template <class Bytes>
std::string hex(const Bytes& bytes)
{
    // Each byte gives its high then its low nibble, so 0x3c gives digits[3] and digits[12], "3c".
    // The cast to unsigned char keeps a char above 127 from shifting to a negative index.
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (i > 0)
            text.push_back(' ');
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 15]);
    }
    return text;
}

// Bytes from "90 3c 64" (blanks optional between pairs).
inline std::vector<unsigned char> bytes(const std::string& text)
{
    std::vector<unsigned char> out;
    // high holds a first digit still waiting for its partner, or -1. Any character that is not a
    // hex digit is skipped, so "9 0" and "90" both give 0x90, and an odd last digit is dropped.
    int high = -1;
    for (const char c : text) {
        int value = -1;
        if (c >= '0' && c <= '9')
            value = c - '0';
        else if (c >= 'a' && c <= 'f')
            value = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            value = c - 'A' + 10;
        if (value < 0)
            continue;
        if (high < 0) {
            high = value;
        } else {
            // For "3c" this gives 3 * 16 + 12 = 60.
            out.push_back(static_cast<unsigned char>(high * 16 + value));
            high = -1;
        }
    }
    return out;
}

inline std::string str(const std::vector<unsigned char>& data)
{
    return std::string(data.begin(), data.end());
}

// Collects what goes to std::cerr (and std::cout) while it lives.
class Capture {
public:
    // m_errText and m_outText are declared before m_err and m_out, so the string streams exist
    // before cerr and cout are pointed at them. The old buffers are kept for the destructor.
    Capture() : m_err(std::cerr.rdbuf(m_errText.rdbuf())), m_out(std::cout.rdbuf(m_outText.rdbuf())) {}
    // The destructor body runs before the members are destroyed, so cerr and cout get their old
    // buffers back before the string streams they pointed at go away.
    ~Capture()
    {
        std::cerr.rdbuf(m_err);
        std::cout.rdbuf(m_out);
    }
    std::string err() const { return m_errText.str(); }
    std::string out() const { return m_outText.str(); }

private:
    std::ostringstream m_errText;
    std::ostringstream m_outText;
    std::streambuf* m_err;
    std::streambuf* m_out;
};

// With an argument, only the test of exactly that name runs. The exit code is 1 when any check
// failed or when no test ran, so a misspelled name also fails.
inline int runAll(int argc, char** argv)
{
    const std::string only = argc > 1 ? argv[1] : "";
    int run = 0;
    for (const TestCase& test : registry()) {
        if (!only.empty() && only != test.name)
            continue;
        const int before = failures();
        test.run();
        ++run;
        std::fprintf(stderr, "%s %s\n", failures() == before ? "PASS" : "FAIL", test.name);
    }
    std::fprintf(stderr, "%d tests, %d failed checks\n", run, failures());
    return failures() == 0 && run > 0 ? 0 : 1;
}

} // namespace smftest

// The two levels let an argument that is itself a macro expand before ## joins it.
#define SMF_CONCAT2(a, b) a##b
#define SMF_CONCAT(a, b) SMF_CONCAT2(a, b)
// Declares the function, registers it through a static Registrar named after it, then opens its
// definition, so the macro must be followed by the test's body. The name must be unique in its
// translation unit.
#define SMF_TEST(name)                                                                     \
    static void name();                                                                    \
    static smftest::Registrar SMF_CONCAT(registrar_, name)(#name, name);                   \
    static void name()

// The do-while makes the check one statement, so it works after an if without braces.
#define CHECK(cond)                                                                        \
    do {                                                                                   \
        if (!(cond))                                                                       \
            smftest::fail(__FILE__, __LINE__, #cond);                                      \
    } while (0)

// Each side is evaluated once and bound to a reference, so expressions with side effects run a
// single time. Both types need == and operator<<.
#define CHECK_EQ(actual, expected)                                                         \
    do {                                                                                   \
        const auto& smf_a = (actual);                                                      \
        const auto& smf_e = (expected);                                                    \
        if (!(smf_a == smf_e))                                                             \
            smftest::fail(__FILE__, __LINE__,                                              \
                          std::string(#actual) + " is " + smftest::show(smf_a)             \
                              + ", expected " + smftest::show(smf_e));                     \
    } while (0)

// Compares byte strings as hexadecimal text, which also shows them on failure.
#define CHECK_BYTES(actual, expected_hex)                                                  \
    CHECK_EQ(smftest::hex(actual), smftest::hex(smftest::bytes(expected_hex)))

// Both sides are copied into std::string, so text and part may be char pointers or strings.
#define CHECK_CONTAINS(text, part)                                                         \
    do {                                                                                   \
        const std::string smf_t = (text);                                                  \
        const std::string smf_p = (part);                                                  \
        if (smf_t.find(smf_p) == std::string::npos)                                        \
            smftest::fail(__FILE__, __LINE__, "\"" + smf_t + "\" lacks \"" + smf_p + "\""); \
    } while (0)

#define SMF_TEST_MAIN                                                                      \
    int main(int argc, char** argv) { return smftest::runAll(argc, argv); }

#endif
