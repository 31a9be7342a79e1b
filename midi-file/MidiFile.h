// A Standard MIDI File in memory: tracks of timed events, the timing
// resolution, tick and track states, and the result of the last read or write.
#ifndef SMF_MIDIFILE_H
#define SMF_MIDIFILE_H

#include "MidiEventList.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace smf {

// One entry of the tempo map: the time in seconds at a tick.
struct _TickTime {
    int tick = 0;
    double seconds = 0.0;
};

class MidiFile {
public:
    MidiFile();
    explicit MidiFile(const std::string& filename);
    explicit MidiFile(std::istream& input);
    MidiFile(const MidiFile& other);
    MidiFile(MidiFile&& other);
    ~MidiFile();

    MidiFile& operator=(const MidiFile& other);
    MidiFile& operator=(MidiFile&& other);

    // Reading: binary Standard MIDI File, the annotated text form, Base64.
    bool read(const std::string& filename);
    bool read(std::istream& instream);
    bool readSmf(const std::string& filename);
    bool readSmf(std::istream& instream);
    bool readBase64(const std::string& base64data);
    bool readBase64(std::istream& instream);
    bool status() const;
    // After a failed read: true when the last track only lacks its end-of-track event (the
    // input ended between two events where the track's chunk length says it ends); every
    // event of the file was read then.
    bool endOfTrackMissing() const;
    void setFilename(const std::string& aname);
    const char* getFilename() const;

    // Writing.
    bool write(const std::string& filename);
    bool write(std::ostream& out);
    bool writeBase64(const std::string& filename, int width = 0);
    bool writeBase64(std::ostream& out, int width = 0);
    std::string getBase64(int width = 0);
    bool writeHex(const std::string& filename, int width = 25);
    bool writeHex(std::ostream& out, int width = 25);
    bool writeBinasc(const std::string& filename);
    bool writeBinasc(std::ostream& out);
    bool writeBinascWithComments(const std::string& filename);
    bool writeBinascWithComments(std::ostream& out);

    void makeDeltaTicks();
    void deltaTicks();
    void makeAbsoluteTicks();
    void absoluteTicks();

    // Queries and settings.
    int getTrackCount() const;
    int getNumTracks() const;
    int size() const;
    MidiEventList& operator[](int aTrack);
    const MidiEventList& operator[](int aTrack) const;
    MidiEvent& getEvent(int aTrack, int anIndex);
    const MidiEvent& getEvent(int aTrack, int anIndex) const;
    int getEventCount(int aTrack) const;
    int getNumEvents(int aTrack) const;
    int getTicksPerQuarterNote() const;
    int getTPQ() const;
    void setTicksPerQuarterNote(int ticks);
    void setTPQ(int ticks);
    void setMillisecondTicks();
    int getTickState() const;
    bool isDeltaTicks() const;
    bool isAbsoluteTicks() const;
    int getTrackState() const;
    bool hasJoinedTracks() const;
    bool hasSplitTracks() const;

    // Editing.
    void clear();
    void erase();
    void clear_no_deallocate();
    int addTrack();
    int addTrack(int count);
    int addTracks(int count);
    void allocateEvents(int track, int aSize);
    void removeEmpties();

    MidiEvent* addEvent(int aTrack, int aTick, std::vector<unsigned char>& midiData);
    MidiEvent* addEvent(MidiEvent& mfevent);
    MidiEvent* addEvent(int aTrack, MidiEvent& mfevent);
    MidiEvent* addMetaEvent(int aTrack, int aTick, int aType, std::vector<unsigned char>& metaData);
    MidiEvent* addMetaEvent(int aTrack, int aTick, int aType, const std::string& metaData);
    MidiEvent* addText(int aTrack, int aTick, const std::string& text);
    MidiEvent* addCopyright(int aTrack, int aTick, const std::string& text);
    MidiEvent* addTrackName(int aTrack, int aTick, const std::string& name);
    MidiEvent* addInstrumentName(int aTrack, int aTick, const std::string& name);
    MidiEvent* addLyric(int aTrack, int aTick, const std::string& text);
    MidiEvent* addMarker(int aTrack, int aTick, const std::string& text);
    MidiEvent* addCue(int aTrack, int aTick, const std::string& text);
    MidiEvent* addTempo(int aTrack, int aTick, double aTempo);
    MidiEvent* addKeySignature(int aTrack, int aTick, int key, bool mode);
    MidiEvent* addTimeSignature(int aTrack, int aTick, int top, int bottom,
                                int clocksPerClick, int num32nds);
    MidiEvent* addCompoundTimeSignature(int aTrack, int aTick, int top, int bottom,
                                        int clocksPerClick, int num32nds);
    MidiEvent* addNoteOn(int aTrack, int aTick, int aChannel, int key, int vel);
    MidiEvent* addNoteOff(int aTrack, int aTick, int aChannel, int key, int vel);
    MidiEvent* addNoteOff(int aTrack, int aTick, int aChannel, int key);
    MidiEvent* addController(int aTrack, int aTick, int aChannel, int num, int value);
    MidiEvent* addPatchChange(int aTrack, int aTick, int aChannel, int patchnum);
    MidiEvent* addTimbre(int aTrack, int aTick, int aChannel, int patchnum);
    MidiEvent* addSustain(int aTrack, int aTick, int aChannel, int value);
    MidiEvent* addSustainPedal(int aTrack, int aTick, int aChannel, int value);
    MidiEvent* addSustainOn(int aTrack, int aTick, int aChannel);
    MidiEvent* addSustainPedalOn(int aTrack, int aTick, int aChannel);
    MidiEvent* addSustainOff(int aTrack, int aTick, int aChannel);
    MidiEvent* addSustainPedalOff(int aTrack, int aTick, int aChannel);

    // Sorting, numbering and pairing.
    void sortTracks();
    void sortTrack(int track);
    void markSequence();
    void markSequence(int track, int sequence = 1);
    void clearSequence();
    void clearSequence(int track);
    int linkNotePairs();
    int linkEventPairs();
    void clearLinks();

    // Tracks: deleting, merging, joining and splitting (MidiFileTracks.cpp).
    int getSplitTrack(int track, int index) const;
    int getSplitTrack(int index) const;
    int getTrackCountAsType1();
    static std::string getGMInstrumentName(int patchIndex);
    MidiEvent* addPitchBend(int aTrack, int aTick, int aChannel, double amount);
    void setPitchBendRange(int aTrack, int aTick, int aChannel, double range);
    void deleteTrack(int aTrack);
    void mergeTracks(int aTrack1, int aTrack2);
    void joinTracks();
    void splitTracks();
    void splitTracksByChannel();

    // Tempo map: ticks to seconds and back (MidiFileTime.cpp).
    void buildTimeMap();
    void doTimeAnalysis();
    double getTimeInSeconds(int aTick);
    double getTimeInSeconds(int aTrack, int anIndex);
    double getAbsoluteTickTime(double starttime);
    double linearSecondInterpolationAtTick(int ticktime);
    double linearTickInterpolationAtSecond(double seconds);
    static int ticksearch(const void* A, const void* B);
    static int secondsearch(const void* A, const void* B);
    int getFileDurationInTicks();
    double getFileDurationInQuarters();
    double getFileDurationInSeconds();

    // Readers used by readSmf. The two multi-byte readers compose the bytes
    // most significant first, the order of the file format.
    unsigned char readByte(std::istream& input);
    static unsigned long readLittleEndian4Bytes(std::istream& input);
    static unsigned short readLittleEndian2Bytes(std::istream& input);
    unsigned long readVLValue(std::istream& inputfile);
    unsigned long unpackVLV(unsigned char a = 0, unsigned char b = 0, unsigned char c = 0,
                            unsigned char d = 0, unsigned char e = 0);
    int extractMidiData(std::istream& inputfile, std::vector<unsigned char>& array,
                        unsigned char& runningCommand);

    // Variable-length quantities and fixed-width numbers.
    void writeVLValue(long aValue, std::vector<unsigned char>& outdata);
    int makeVLV(unsigned char* buffer, int number);
    static std::ostream& writeLittleEndianUShort(std::ostream& out, unsigned short value);
    static std::ostream& writeBigEndianUShort(std::ostream& out, unsigned short value);
    static std::ostream& writeLittleEndianShort(std::ostream& out, short value);
    static std::ostream& writeBigEndianShort(std::ostream& out, short value);
    static std::ostream& writeLittleEndianULong(std::ostream& out, unsigned long value);
    static std::ostream& writeBigEndianULong(std::ostream& out, unsigned long value);
    static std::ostream& writeLittleEndianLong(std::ostream& out, long value);
    static std::ostream& writeBigEndianLong(std::ostream& out, long value);
    static std::ostream& writeLittleEndianFloat(std::ostream& out, float value);
    static std::ostream& writeBigEndianFloat(std::ostream& out, float value);
    static std::ostream& writeLittleEndianDouble(std::ostream& out, double value);
    static std::ostream& writeBigEndianDouble(std::ostream& out, double value);

    // Base64 (RFC 4648 alphabet; '=' pads).
    static std::string base64Encode(const std::string& input);
    static std::string base64Decode(const std::string& input);
    static const std::string encodeLookup;
    static const std::vector<int> decodeLookup;

    // True when a System Exclusive or escape message (F0 or F7 first) already
    // carries its length: a variable-length quantity right after the status
    // byte that counts exactly the bytes after it, as makeSysExMessage builds.
    static bool sysExHasLength(const std::vector<unsigned char>& message);

protected:
    std::vector<MidiEventList*> tracks;
    int ticksPerQuarterNote = 120;
    int trackState = 0;
    int tickState = 1;
    std::string fileName;
    bool timeMapValid = false;
    std::vector<_TickTime> timeMap;
    bool readWriteStatus = true;
    bool pairsLinked = false;
    bool onlyEndOfTrackMissing = false;
    // The SMPTE division (bit 15 set) of the file last read, so that writing
    // it back keeps its timing; 0 when there is none or the resolution was
    // set since.
    int smpteDivision = 0;

private:
    bool parseSmf(std::istream& input);
    bool checkWritable();
    void encodeTrack(const MidiEventList& list, std::string& data) const;
    void releaseTracks();
    void makeTracks(const std::vector<int>& counts);
};

} // namespace smf

std::ostream& operator<<(std::ostream& out, smf::MidiFile& aMidiFile);

#endif
