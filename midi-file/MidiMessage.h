// One MIDI message held as its bytes: a channel message, a Standard MIDI
// File meta message (FF type VLQ-length data) or a System Exclusive message
// (F0 VLQ-length data F7 when built here).
#ifndef SMF_MIDIMESSAGE_H
#define SMF_MIDIMESSAGE_H

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace smf {

class MidiMessage : public std::vector<unsigned char> {
public:
    MidiMessage();
    explicit MidiMessage(int command);
    MidiMessage(int command, int p1);
    MidiMessage(int command, int p1, int p2);
    MidiMessage(const MidiMessage& message);
    MidiMessage(const std::vector<unsigned char>& message);
    MidiMessage(const std::vector<char>& message);
    MidiMessage(const std::vector<int>& message);
    ~MidiMessage();

    MidiMessage& operator=(const MidiMessage& message);
    MidiMessage& operator=(const std::vector<unsigned char>& bytes);
    MidiMessage& operator=(const std::vector<char>& bytes);
    MidiMessage& operator=(const std::vector<int>& bytes);

    void setMessage(const std::vector<unsigned char>& message);
    void setMessage(const std::vector<char>& message);
    void setMessage(const std::vector<int>& message);

    int getSize() const;
    void setSize(int size);
    int setSizeToCommand();
    int resizeToCommand();

    // Status byte; getters give -1 on an empty message.
    int getCommandByte() const;
    int getP0() const;
    int getCommandNibble() const;
    int getChannelNibble() const;
    int getChannel() const;
    void setCommandByte(int value);
    void setCommand(int value);
    void setCommand(int value, int p1);
    void setCommand(int value, int p1, int p2);
    void setCommandNibble(int value);
    void setChannelNibble(int value);
    void setChannel(int value);
    void setParameters(int p1);
    void setParameters(int p1, int p2);

    // Data bytes; getters give -1 when the message is too short or of another kind.
    int getP1() const;
    int getP2() const;
    int getP3() const;
    void setP0(int value);
    void setP1(int value);
    void setP2(int value);
    void setP3(int value);
    int getKeyNumber() const;
    int getVelocity() const;
    int getControllerNumber() const;
    int getControllerValue() const;
    void setKeyNumber(int key);
    void setVelocity(int velocity);

    // Classification, by the bytes only.
    bool isEmpty() const;
    bool isMeta() const;
    bool isMetaMessage() const;
    bool isNoteOn() const;
    bool isNoteOff() const;
    bool isNote() const;
    bool isAftertouch() const;
    bool isController() const;
    bool isSustain() const;
    bool isSustainOn() const;
    bool isSustainOff() const;
    bool isSoft() const;
    bool isSoftOn() const;
    bool isSoftOff() const;
    bool isTimbre() const;
    bool isPatchChange() const;
    bool isPressure() const;
    bool isPitchbend() const;
    bool isText() const;
    bool isCopyright() const;
    bool isTrackName() const;
    bool isInstrumentName() const;
    bool isLyricText() const;
    bool isMarkerText() const;
    bool isTempo() const;
    bool isTimeSignature() const;
    bool isKeySignature() const;
    bool isEndOfTrack() const;

    // Meta messages.
    int getMetaType() const;
    std::string getMetaContent();
    void setMetaContent(const std::string& content);
    void makeMetaMessage(int type, const std::string& content);

    // Tempo: FF 51 03 followed by 24-bit big-endian microseconds per quarter note.
    int getTempoMicro() const;
    int getTempoMicroseconds() const;
    double getTempoSeconds() const;
    double getTempoBPM() const;
    double getTempoTPS(int tpq) const;
    double getTempoSPT(int tpq) const;
    void setTempoMicroseconds(int microseconds);
    void setTempo(double tempo);
    void setMetaTempo(double tempo);
    void makeTempo(double tempo);

    // Makers: each replaces the whole message.
    void makeNoteOn(int channel, int key, int velocity);
    void makeNoteOff(int channel, int key, int velocity);
    void makeNoteOff(int channel, int key);
    void makeNoteOff();
    void makePatchChange(int channel, int patch);
    void makeTimbre(int channel, int patch);
    void makeController(int channel, int number, int value);
    void makePitchBend(int channel, int lsb, int msb);
    void makePitchBend(int channel, int value);
    void makePitchBendDouble(int channel, double value);
    void makeSustain(int channel, int value);
    void makeSustainPedal(int channel, int value);
    void makeSustainOn(int channel);
    void makeSustainPedalOn(int channel);
    void makeSustainOff(int channel);
    void makeSustainPedalOff(int channel);
    void makeText(const std::string& text);
    void makeCopyright(const std::string& text);
    void makeTrackName(const std::string& name);
    void makeInstrumentName(const std::string& name);
    void makeLyric(const std::string& text);
    void makeMarker(const std::string& text);
    void makeCue(const std::string& text);
    void makeKeySignature(int sharps, bool minor);
    void makeTimeSignature(int top, int bottom, int clocksPerClick, int num32ndsPerQuarter);
    void makeSysExMessage(const std::vector<unsigned char>& data);

    static std::vector<unsigned char> intToVlv(int value);

    // MIDI Tuning Standard (MidiMessageTuning.cpp). Single-note tuning changes
    // (F0 .. 7F 7F 08 02 ..): pairs of key and fractional key number (69.0 is
    // A 440) or frequency in hertz.
    static double frequencyToSemitones(double frequency, double a4);
    void makeMts2_KeyTuningsBySemitone(std::vector<std::pair<int, double>>& mapping, int program);
    void makeMts2_KeyTuningsByFrequency(std::vector<std::pair<int, double>>& mapping, int program);
    void makeMts2_KeyTuningsBySemitone(int key, double semitones, int program);
    void makeMts2_KeyTuningBySemitone(int key, double semitones, int program);
    void makeMts2_KeyTuningsByFrequency(int key, double frequency, int program);
    void makeMts2_KeyTuningByFrequency(int key, double frequency, int program);

    // Scale/octave tunings, two-byte form (F0 20 7F 7F 08 09 ..): twelve cent
    // deviations from equal temperament, indexed from the reference pitch
    // class (0 = C); the channel mask selects channels 1 to 16 by bits 0 to 15.
    void makeMts9_TemperamentByCentsDeviationFromET(std::vector<double>& mapping, int referencePitchClass,
                                                    int channelMask);
    void makeTemperamentEqual(int referencePitchClass, int channelMask);
    void makeTemperamentBad(double maxDeviationCents, int referencePitchClass, int channelMask);
    void makeTemperamentPythagorean(int referencePitchClass, int channelMask);
    void makeTemperamentMeantone(double fraction, int referencePitchClass, int channelMask);
    void makeTemperamentMeantoneCommaQuarter(int referencePitchClass, int channelMask);
    void makeTemperamentMeantoneCommaThird(int referencePitchClass, int channelMask);
    void makeTemperamentMeantoneCommaHalf(int referencePitchClass, int channelMask);

    // Enharmonic spelling kept in the two low bits of a note-on's velocity:
    // base7 = 7 * octave + diatonic class (C = 0 .. B = 6; key 60 is 35),
    // accidental -2 (double flat) .. +3 (triple sharp).
    void setSpelling(int base7, int accidental);
    void getSpelling(int& base7, int& accidental);
};

std::ostream& operator<<(std::ostream& out, MidiMessage& message);

} // namespace smf

#endif
