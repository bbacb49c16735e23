// Multi-evaluation results: field counts of each reply layout for the configured burst,
// READ measuring and waiting, FETC and CALC before and after a run, verdict words, values
// outside the signal's burst type, list segments, and results as a function of the seed.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "command_line.h"
#include "scpi_client.h"

namespace zarnemu::test {
namespace {

// Starts the server with a fixed seed before each test, so that statements about values, such as
// which verdicts occur or that two runs differ, come out the same each time.
class MeasurementResults : public EmulatorTest {
protected:
    void SetUp() override {
        Options options;
        // SameSeedAndRunsGiveTheSameResults restarts the server with this same number and compares
        // with replies from here, so the two have to change together.
        options.seed = 42;
        startServer(options);
    }
};

// An empty reply gives no entries at all, and an empty field after a trailing comma is dropped:
// "1,2," gives two. Callers that index the result rely on a reply having arrived.
std::vector<std::string> fields(const std::string &reply) {
    std::vector<std::string> out;
    std::stringstream stream(reply);
    std::string field;
    while (std::getline(stream, field, ',')) out.push_back(field);
    return out;
}

// The setup is put behind "CONF:BLU:MEAS1:", so its first header starts below the instance, while
// later ones either continue from there or start at the root with a colon.
struct Shape {
    const char *setup; // settings of instance 1 before the run
    const char *query; // below FETC:BLU:MEAS1:MEV:
    std::size_t count; // fields including the reliability indicator
};

TEST_F(MeasurementResults, FieldCountsFollowTheLayoutAndTheConfiguredBurst) {
    // Counts are written as sums, with 1 for the reliability indicator. A DH1 burst with 31
    // payload bytes gives 68 + 54 + 31 * 8 = 370 samples. A byte takes 8 µs at LE 1M but 4 µs at
    // LE 2M, hence the factor 4. E31P carries three bits per symbol: 83 * 8 / 3 is 221, the
    // incomplete symbol being cut off by integer division.
    const Shape cases[] = {
        {"ISIG:BTYP BR", "MOD:BRAT:CURR?", 1 + 13},
        {"ISIG:BTYP BR", "MOD:BRAT:SDEV?", 1 + 13},
        {"ISIG:BTYP EDR", "MOD:EDR:AVER?", 1 + 10},
        {"ISIG:BTYP LE;LEN:PHY LE1M", "MOD:LEN:XMAX?", 1 + 14},
        {"ISIG:BTYP LE;LEN:PHY LE2M", "MOD:CTE:LEN:LE2M:CURR?", 1 + 8},
        {"ISIG:BTYP BR", "PVT:BRAT:CURR?", 1 + 5},
        {"ISIG:BTYP EDR", "PVT:EDR:MIN?", 1 + 6},
        {"ISIG:BTYP BR;:CONF:BLU:MEAS1:MEV:SACP:BRAT:MEAS:MODE CH21", "SACP:BRAT?", 1 + 3 + 21},
        {"ISIG:BTYP BR;:CONF:BLU:MEAS1:MEV:SACP:BRAT:MEAS:MODE CH79", "SACP:NMOD:CLAS?",
         1 + 3 + 79},
        {"ISIG:BTYP EDR;:CONF:BLU:MEAS1:MEV:SGAC:EDR:MEAS:MODE CH79", "SGAC:EDR?", 1 + 3 + 79},
        {"ISIG:BTYP LE;LEN:PHY LE1M;:CONF:BLU:MEAS1:MEV:SACP:LEN:MEAS:MODE CH10", "SACP:LEN?",
         1 + 2 + 10},
        {"ISIG:BTYP LE;LEN:PHY LE2M;:CONF:BLU:MEAS1:MEV:SACP:LEN:LE2M:MEAS:MODE CH40",
         "SACP:LEN:LE2M?", 1 + 2 + 40},
        {"ISIG:BTYP LE;LEN:PHY LELR", "SACP:NMOD:LEN:LRANge?", 1 + 2},
        {"ISIG:BTYP BR", "SOBW:BRAT:MAX?", 1 + 3},
        {"ISIG:BTYP BR", "FRAN:BRAT:CURR?", 1 + 2},
        // Traces: one power sample per microsecond of the burst, one value per symbol.
        {"ISIG:BTYP BR;PTYP:BRAT DH1;:CONF:BLU:MEAS1:ISIG:PLEN:BRAT 27,183,339", "TRAC:PVT:CURR?",
         1 + (68 + 54 + 31 * 8)},
        {"ISIG:BTYP BR;PTYP:BRAT DH5;:CONF:BLU:MEAS1:ISIG:PLEN:BRAT 27,183,339", "TRAC:PVT:CURR?",
         1 + (68 + 54 + 343 * 8)},
        {"ISIG:BTYP LE;LEN:PHY LE1M;:CONF:BLU:MEAS1:ISIG:PLEN:LEN 37", "TRAC:SPOW:AVER?",
         1 + (1 + 4 + 2 + 37 + 3) * 8},
        {"ISIG:BTYP LE;LEN:PHY LE2M;:CONF:BLU:MEAS1:ISIG:PLEN:LEN:LE2M 255", "TRAC:FDEV:MAX?",
         1 + (2 + 4 + 2 + 255 + 3) * 4},
        {"ISIG:BTYP EDR;PTYP:EDR E21P;:CONF:BLU:MEAS1:ISIG:PLEN:EDR 54,367,679,83,552,1021",
         "TRAC:DEVM:CURR?", 1 + 54 * 8 / 2},
        {"ISIG:BTYP EDR;PTYP:EDR E31P;:CONF:BLU:MEAS1:ISIG:PLEN:EDR 54,367,679,83,552,1021",
         "TRAC:PDIF:CURR?", 1 + 83 * 8 / 3},
        {"ISIG:BTYP BR;:CONF:BLU:MEAS1:MEV:SACP:BRAT:MEAS:MODE CH79", "TRAC:SACP?", 1 + 79},
    };
    auto client = connect();
    client->write("EMUL:TIME:MEAS 1");
    for (const Shape &c : cases) {
        // The cases share one client without a reset, so settings of earlier cases persist. Each
        // setup therefore names its burst type and whatever else its count depends on.
        client->write(std::string("CONF:BLU:MEAS1:") + c.setup + ";:INIT:BLU:MEAS1:MEV");
        // No *WAI is needed before this, because FETC itself waits for the end of a first run that
        // is still going.
        std::string reply = client->query(std::string("FETC:BLU:MEAS1:MEV:") + c.query);
        std::vector<std::string> values = fields(reply);
        EXPECT_EQ(values.size(), c.count) << c.setup << " / " << c.query;
        // The size check above does not stop the test, so this has to come before the access to
        // the first field.
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values[0], "0") << c.query;
        // Ends the test at the first missing value; otherwise a long trace could report thousands
        // of failures for one cause.
        for (std::size_t i = 1; i < values.size(); ++i)
            ASSERT_NE(values[i], "NAV") << c.query << " field " << i;
    }
    EXPECT_EQ(client->errors(), "");
}

TEST_F(MeasurementResults, FetchBeforeAnyRunAnswersUnreliableWithEveryValueMissing) {
    auto client = connect();
    // The layout stays complete without a run: the indicator turns 1 and the six values are there
    // as placeholders, NAV for results and INV for verdicts.
    EXPECT_EQ(client->query("FETC:BLU:MEAS1:MEV:PVT:EDR:CURR?"), "1,NAV,NAV,NAV,NAV,NAV,NAV");
    EXPECT_EQ(client->query("CALC:BLU:MEAS1:MEV:PVT:EDR:CURR?"), "1,INV,INV,INV,INV,INV,INV");
    EXPECT_EQ(client->query("FETC:BLU:MEAS1:MEV:STAT?"), "OFF"); // fetching starts nothing
    // An abort discards the results of earlier runs.
    client->write("EMUL:TIME:MEAS 1;:INIT:BLU:MEAS1:MEV;*WAI;:ABOR:BLU:MEAS1:MEV");
    // The run had finished before the abort, so a 1 here shows that the abort also throws away
    // completed results, where STOP would keep them.
    EXPECT_EQ(fields(client->query("FETC:BLU:MEAS1:MEV:MOD:EDR:CURR?"))[0], "1");
    EXPECT_EQ(client->errors(), "");
}

// The values of a REAL block of little-endian floats of `Real`'s width.
template <typename Real> std::vector<double> littleEndian(const std::string &data) {
    using Word = std::conditional_t<sizeof(Real) == 4, uint32_t, uint64_t>;
    std::vector<double> out;
    // Bytes left over at the end that do not fill a whole word are ignored, which is why callers
    // check the size of the block or of the result.
    for (std::size_t at = 0; at + sizeof(Word) <= data.size(); at += sizeof(Word)) {
        Word word = 0;
        // Putting the word together by shifts works on a host of either byte order: 00 00 80 3F
        // becomes 0x3F800000, which is 1.0 as a float. The cast to unsigned char keeps bytes from
        // 0x80 up from being sign-extended over the others.
        for (std::size_t i = 0; i < sizeof(Word); ++i)
            word |= static_cast<Word>(static_cast<unsigned char>(data[at + i])) << (8 * i);
        out.push_back(static_cast<double>(std::bit_cast<Real>(word)));
    }
    return out;
}

TEST_F(MeasurementResults, RealFormatAnswersTracesAsBlocksOfLittleEndianFloats) {
    auto client = connect();
    client->write("EMUL:TIME:MEAS 1;:INIT:BLU:MEAS1:MEV;*WAI");
    const std::string trace = "FETC:BLU:MEAS1:MEV:TRAC:FDEV:CURR?";
    const std::vector<std::string> ascii = fields(client->query(trace));
    // Makes sure that a real trace came back; a short or empty reply would let the comparisons
    // below pass with little to compare.
    ASSERT_GT(ascii.size(), 100u);
    client->write("FORM REAL,32");
    // Sent with write and read with readBlock because binary data may contain any byte, including
    // one that looks like the end of a line.
    client->write(trace);
    std::optional<std::string> block = client->readBlock();
    ASSERT_TRUE(block.has_value());
    ASSERT_EQ(block->size(), 4 * ascii.size()); // the reliability indicator leads the values
    std::vector<double> singles = littleEndian<float>(*block);
    // The text is rounded to single precision before comparing. A value such as 0.1 differs
    // between float and double, so exact equality would fail without the cast.
    for (std::size_t i = 0; i < ascii.size(); ++i)
        EXPECT_EQ(singles[i], static_cast<float>(std::stod(ascii[i]))) << i;

    // There was no new run since the text reply was taken, so the doubles must give the same
    // values again.
    client->write("FORM REAL,64;:" + trace);
    block = client->readBlock();
    ASSERT_TRUE(block.has_value());
    std::vector<double> doubles = littleEndian<double>(*block);
    ASSERT_EQ(doubles.size(), ascii.size());
    for (std::size_t i = 0; i < ascii.size(); ++i)
        EXPECT_DOUBLE_EQ(doubles[i], std::stod(ascii[i]));

    // Not measured yet: unreliable, every value the not-a-number value.
    client->write("FORM REAL,32;:FETC:BLU:MEAS2:MEV:TRAC:PVT:CURR?");
    block = client->readBlock();
    ASSERT_TRUE(block.has_value());
    singles = littleEndian<float>(*block);
    ASSERT_GT(singles.size(), 1u);
    // Even the reliability indicator is sent as a float, so "unreliable" arrives as 1.0.
    EXPECT_EQ(singles[0], 1.0);
    // 9.91e37 is what SCPI sends for not a number. The f suffix matters: the nearest double is a
    // different value from the single that was sent.
    EXPECT_EQ(singles.back(), 9.91e37f);

    // Scalar results and limit verdicts stay text; ASCII gives text traces again.
    EXPECT_EQ(fields(client->query("FETC:BLU:MEAS1:MEV:MOD:BRAT:CURR?"))[0], "0");
    // Checks only the first letter of OK. It is a verdict on a trace, so it shows that the REAL
    // format set above applies to trace values and not to their limit checks.
    EXPECT_EQ(fields(client->query("CALC:BLU:MEAS1:MEV:TRAC:PDEV:MAX?"))[1].substr(0, 1), "O");
    client->write("FORM ASC");
    // Equality with the first reply shows that changing the format only changes how stored results
    // are written and does not measure again.
    EXPECT_EQ(fields(client->query(trace)), ascii);
    EXPECT_EQ(client->errors(), "");
}

TEST_F(MeasurementResults, ReadStartsASingleShotAndAnswersWhenItIsDone) {
    auto client = connect();
    // Continuous repetition is set beforehand so that the RDY further down can only mean that READ
    // made its own single shot.
    client->write("EMUL:TIME:MEAS 100;:CONF:BLU:MEAS2:MEV:REP CONT");
    std::string read = client->query("READ:BLU:MEAS2:MEV:MOD:EDR:CURR?");
    EXPECT_EQ(fields(read).size(), 11u);
    EXPECT_EQ(fields(read)[0], "0");
    // A single shot even with continuous repetition configured; its values stay fetchable.
    EXPECT_EQ(client->query("FETC:BLU:MEAS2:MEV:STAT?"), "RDY");
    // The same text comes back, so READ leaves its values stored like a run started by INIT.
    EXPECT_EQ(client->query("FETC:BLU:MEAS2:MEV:MOD:EDR:CURR?"), read);
    // FETC during a continuous run's first run waits for its end; READ while it goes on
    // answers the current run, and after a stop measures anew.
    client->write("INIT:BLU:MEAS2:MEV");
    std::string fetched = client->query("FETC:BLU:MEAS2:MEV:MOD:EDR:CURR?");
    EXPECT_EQ(fields(fetched)[0], "0");
    // INIT began a new run with new values. Equality would mean that FETC had answered with the
    // old results instead of waiting.
    EXPECT_NE(fetched, read);
    EXPECT_EQ(client->query("FETC:BLU:MEAS2:MEV:STAT?"), "RUN");
    client->write("STOP:BLU:MEAS2:MEV");
    std::string stopped = client->query("FETC:BLU:MEAS2:MEV:MOD:EDR:CURR?");
    EXPECT_EQ(fields(stopped)[0], "0");
    // The measurement is stopped by now, so READ has no run to join and starts one of its own,
    // whose values differ.
    EXPECT_NE(client->query("READ:BLU:MEAS2:MEV:MOD:EDR:CURR?"), stopped);
    EXPECT_EQ(client->errors(), "");
}

TEST_F(MeasurementResults, ReadWaitsForARunStartedByAnotherClient) {
    auto starter = connect();
    auto reader = connect();
    // The starter waits for its RUN reply before the reader sends anything, so the run is sure to
    // have begun. It must also be long enough to be still going when the READ arrives.
    EXPECT_EQ(starter->query("EMUL:TIME:MEAS 150;:INIT:BLU:MEAS3:MEV;:FETC:BLU:MEAS3:MEV:STAT?"),
              "RUN");
    EXPECT_EQ(fields(reader->query("READ:BLU:MEAS3:MEV:PVT:EDR:CURR?"))[0], "0");
    // RDY right after the reader's answer shows that READ waited for the end of the foreign run
    // and did not answer early.
    EXPECT_EQ(starter->query("FETC:BLU:MEAS3:MEV:STAT?"), "RDY");
}

TEST_F(MeasurementResults, LimitChecksAnswerVerdictWordsForTheSameFields) {
    auto client = connect();
    client->write("EMUL:TIME:MEAS 1;:CONF:BLU:MEAS1:ISIG:BTYP "
                  "BR;:CONF:BLU:MEAS1:MEV:SACP:BRAT:MEAS:MODE CH79");
    std::set<std::string> words;
    for (int run = 0; run < 20; ++run) {
        client->write("INIT:BLU:MEAS1:MEV;*WAI");
        // The four results give 13 + 5 + 82 + 3 = 103 verdicts per run, so the twenty runs collect
        // 2060. The large number makes it practical to expect both kinds of failure.
        for (const char *query :
             {"MOD:BRAT:CURR?", "PVT:BRAT:CURR?", "SACP:BRAT?", "SOBW:BRAT:MAX?"}) {
            std::vector<std::string> values =
                fields(client->query(std::string("FETC:BLU:MEAS1:MEV:") + query));
            std::vector<std::string> verdicts =
                fields(client->query(std::string("CALC:BLU:MEAS1:MEV:") + query));
            // A verdict stands at the same index as the value it judges, so the two replies must
            // have the same length.
            ASSERT_EQ(verdicts.size(), values.size()) << query;
            EXPECT_EQ(verdicts[0], "0");
            // Leaves out the reliability indicator. An INV among the verdicts would enter the set
            // as well and fail the comparison at the end.
            words.insert(verdicts.begin() + 1, verdicts.end());
        }
    }
    // Over twenty runs of several hundred fields some values exceed their limits.
    EXPECT_EQ(words, (std::set<std::string>{"OK", "ULEL", "ULEU"}));
    EXPECT_EQ(client->errors(), "");
}

TEST_F(MeasurementResults, ResultsOfAnotherBurstTypeAreNotAvailable) {
    auto client = connect();
    client->write(
        "EMUL:TIME:MEAS 1;:CONF:BLU:MEAS1:ISIG:BTYP LE;LEN:PHY LE2M;:INIT:BLU:MEAS1:MEV;*WAI");
    // The indicator is 0 although the values are missing: the run itself was good, it just had no
    // EDR burst. Before a run the same query answers 1 instead.
    EXPECT_EQ(client->query("FETC:BLU:MEAS1:MEV:PVT:EDR:CURR?"), "0,NAV,NAV,NAV,NAV,NAV,NAV");
    EXPECT_EQ(client->query("CALC:BLU:MEAS1:MEV:PVT:LEN:CURR?"),
              "0,INV,INV,INV,INV,INV"); // LE 1M only
    EXPECT_EQ(fields(client->query("FETC:BLU:MEAS1:MEV:PVT:LEN:LE2M:CURR?"))[1].find("NAV"),
              std::string::npos);
}

TEST_F(MeasurementResults, ListSegmentResultsNeedListModeAndASegmentWithinTheCount) {
    auto client = connect();
    // LIST:COUN has no leading colon and follows a header that ended at LIST, so it continues
    // below MEV. Only segment 2 is made LE; segment 1 keeps BR, its default.
    client->write("EMUL:TIME:MEAS 1;:CONF:BLU:MEAS1:MEV:LIST ON;LIST:COUN "
                  "2;:CONF:BLU:MEAS1:MEV:LIST:SEGM2:BTYP LE");
    client->write("INIT:BLU:MEAS1:MEV;*WAI");
    EXPECT_EQ(fields(client->query("FETC:BLU:MEAS1:MEV:LIST:SEGM1:MOD:CURR?")).size(),
              1u + 13); // BR
    std::vector<std::string> extended =
        fields(client->query("FETC:BLU:MEAS1:MEV:LIST:SEGM2:MOD:XMAX:EXT?"));
    EXPECT_EQ(extended.size(), 1u + 14 + 3); // LE and the extended fields
    EXPECT_NE(extended[1], "NAV");
    // Segment 3 is a valid suffix but beyond the configured count of 2, so it answers with missing
    // values and no error. Segment 49, asked for below, does not exist and is refused.
    EXPECT_EQ(client->query("FETC:BLU:MEAS1:MEV:LIST:SEGM3:SOBW:MAX?"), "0,NAV,NAV,NAV");
    EXPECT_EQ(fields(client->query("FETC:BLU:MEAS1:MEV:LIST:SEGM2:PVT:AVER?")).size(), 1u + 5);
    // EXT is known behind XMAX but not behind MIN, so the header as a whole is undefined.
    client->write("FETC:BLU:MEAS1:MEV:LIST:SEGM1:MOD:MIN:EXT?");
    client->write("FETC:BLU:MEAS1:MEV:LIST:SEGM49:PVT:CURR?");
    EXPECT_EQ(client->errors(),
              "-113,\"Undefined header;FETC:BLU:MEAS1:MEV:LIST:SEGM1:MOD:MIN:EXT?\"|"
              "-114,\"Header suffix out of range;FETC:BLU:MEAS1:MEV:LIST:SEGM49:PVT:CURR?\"");
}

TEST_F(MeasurementResults, OnlyTheResultTypesAResultHasAreHeaders) {
    auto client = connect();
    // Each entry joins a known result with a type it does not offer. SDEV, for example, works for
    // MOD:BRAT but not for PVT:BRAT, and the power trace has values but no limit check.
    const char *undefined[] = {
        "FETC:BLU:MEAS1:MEV:PVT:BRAT:SDEV?",  "FETC:BLU:MEAS1:MEV:MOD:EDR:MIN?",
        "CALC:BLU:MEAS1:MEV:TRAC:PVT:CURR?",  "READ:BLU:MEAS1:MEV:SOBW:BRAT:CURR?",
        "FETC:BLU:MEAS1:MEV:SACP:BRAT:CURR?", "CALC:BLU:MEAS1:MEV:LIST:SEGM1:PVT:CURR?"};
    for (const char *query : undefined) {
        client->write(query);
        // Reading the errors also empties the queue, so each pass sees only the error of its own
        // query.
        EXPECT_EQ(client->errors(), "-113,\"Undefined header;" + std::string(query) + "\"")
            << query;
    }
    // Long forms and the long "LRANge" node are headers like their short forms.
    client->write("EMUL:TIME:MEAS 1;:INIT:BLU:MEAS1:MEV;*WAI");
    // Both sides fetch the same stored run, so the order in which the two queries are sent does
    // not matter.
    EXPECT_EQ(client->query("FETCh:BLUetooth:MEASurement1:MEValuation:MODulation:EDR:CURRent?"),
              client->query("FETC:BLU:MEAS1:MEV:MOD:EDR:CURR?"));
    EXPECT_EQ(fields(client->query("CALC:BLU:MEAS1:MEV:SACP:NMOD:LEN:LRANge?")).size(), 3u);
    EXPECT_EQ(client->errors(), "");
}

// The replies of a fixed sequence of runs on a fresh instrument.
std::vector<std::string> runSequence(ScpiClient &client) {
    std::vector<std::string> replies;
    client.write("EMUL:TIME:MEAS 1;:CONF:BLU:MEAS4:ISIG:BTYP BR");
    // READ has to come first, since it makes the run that the two queries behind it take their
    // values from. That gives three replies per run, with the modulation results at index 0, 3 and
    // 6.
    for (int run = 0; run < 3; ++run) {
        replies.push_back(client.query("READ:BLU:MEAS4:MEV:MOD:BRAT:CURR?"));
        replies.push_back(client.query("FETC:BLU:MEAS4:MEV:SACP:BRAT?"));
        replies.push_back(client.query("CALC:BLU:MEAS4:MEV:PVT:BRAT:MAX?"));
    }
    return replies;
}

TEST_F(MeasurementResults, SameSeedAndRunsGiveTheSameResults) {
    // Uses the server started by SetUp, which has made no runs yet. An earlier run in this test
    // would shift the sequence and break the comparisons below.
    std::vector<std::string> first = runSequence(*connect());
    Options options;
    options.seed = 42;
    startServer(options);
    EXPECT_EQ(runSequence(*connect()), first);
    // A reset starts the sequence over.
    auto client = connect();
    // The server is not restarted here, so the reset has to rewind the sequence of values as well
    // as the settings.
    client->write("*RST");
    EXPECT_EQ(runSequence(*client), first);
    // Another seed gives other values, and runs differ from each other.
    options.seed = 43;
    startServer(options);
    EXPECT_NE(runSequence(*connect()), first);
    // Index 3 is the modulation reply of the second run. Without this check a source that repeats
    // one result for each run would pass all the others.
    EXPECT_NE(first[0], first[3]);
}

TEST(MeasurementSeed, ComesFromTheCommandLine) {
    // Needs no server and so uses no fixture. The option takes its value as a separate argument or
    // behind an equals sign, and without the option the seed is 1.
    EXPECT_EQ(parseCommandLine({"--seed", "7"}).options.seed, 7u);
    // This is 2^63 - 1, the largest signed 64-bit value, which must come through without being cut
    // or rounded.
    EXPECT_EQ(parseCommandLine({"--seed=9223372036854775807"}).options.seed, 9223372036854775807u);
    EXPECT_EQ(parseCommandLine({}).options.seed, 1u);
    // A sign, a letter, a fraction and an argument without characters must each give an error text
    // instead of being taken in part, such as "1.5" as 1.
    for (const char *bad : {"-1", "x", "1.5", ""})
        EXPECT_FALSE(parseCommandLine({"--seed", bad}).error.empty()) << bad;
}

} // namespace
} // namespace zarnemu::test
