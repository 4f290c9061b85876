// Create's export: the secret's key URI as a QR Code on the form and in the file d:\temp\aa.bmp,
// both read back with zxing-cpp.

#include "tests/app/FormTotpTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QRCodeReader.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// The key URI is this 30-character prefix followed by the secret exactly as typed in the edit.
constexpr char16_t kKeyUriPrefix[] = u"otpauth://totp/quorlix?secret=";

// Decodes the QR Code of a picture; nothing when none is found.
std::optional<TDecodedQRCode> ReadPicture(const QImage& picture) {
    // The reader takes one grey byte per pixel, rows back to back. Qt's scan lines may carry
    // padding, so each row is copied for width bytes only.
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(gray.width() * gray.height()));
    for (int y = 0; y < gray.height(); ++y)
        pixels.insert(pixels.end(), gray.constScanLine(y), gray.constScanLine(y) + gray.width());
    return ReadQRCode(pixels.data(), gray.width(), gray.height());
}

// Pixels darker than mid-grey inside the picture, its outermost rows and columns left out (the
// control's border lies there).
int DarkPixelsInside(const QImage& picture) {
    // Leaving out the outer ring keeps the control's border from counting, so a result above zero
    // means something was painted inside.
    int dark = 0;
    for (int y = 1; y + 1 < picture.height(); ++y)
        for (int x = 1; x + 1 < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 128;
    return dark;
}

std::string FileBytes(const std::filesystem::path& path) {
    // An empty string when the file is missing or cannot be opened.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The box text for a bitmap that cannot be created, with strerror's wording for the errno value.
String CannotCreateBox(int error) {
    return u"Error: Cannot create file \"d:\\temp\\aa.bmp\". " + Str(std::strerror(error));
}

// Create needs the form on screen: the control paints into the bitmap only once its window
// exists.
class KeyUriExportTest : public FormTotpTest {
protected:
    void SetUp() override {
        FormTotpTest::SetUp();
        Form->Show();
    }

    std::filesystem::path ExportFile() const { return DriveD() / "temp" / "aa.bmp"; }

    QImage FilePicture() const {
        return QImage(QString::fromStdString(ExportFile().string()), "BMP");
    }

    // The control as it shows on the form.
    QImage ControlPicture() const { return Form->qxBarCode1->Handle()->grab().toImage(); }

    // The area the control paints into; the file's picture must have exactly its size.
    const TRect& ClientRect() const { return Form->qxBarCode1->ViewInfo()->ClientRect; }

    void Create(const String& secret) {
        Form->txtSecret->SetText(secret);
        Form->btnCreate->Click();
    }
};

} // namespace

TEST_F(KeyUriExportTest, CreateShowsTheDefaultSecretsKeyUriAndWritesTheSamePicture) {
    Form->btnCreate->Click();
    // Boxes[0] is read only when the assertion fails, which is exactly when a box exists.
    ASSERT_TRUE(Boxes.empty()) << Utf8Encode(Boxes[0].Text);
    const String uri = kKeyUriPrefix + Str(kDefaultSecret);
    EXPECT_EQ(Form->qxBarCode1->Text(), uri);
    // The 30 bytes of the prefix and the 16 of the secret; the size arithmetic below rests on this
    // count.
    EXPECT_EQ(uri.size(), 46u);

    EXPECT_EQ(FileBytes(ExportFile()).substr(0, 2), "BM") << "a Windows bitmap file";
    const QImage file = FilePicture();
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.width(), ClientRect().Width());
    EXPECT_EQ(file.height(), ClientRect().Height());
    // ISO/IEC 18004 Table 7: 46 bytes exceed version 3-M (42) and fit version 4-M (62), whose 33
    // modules and a quiet zone of 3 on every side make 39 modules of 5 pixels.
    EXPECT_EQ(file.width(), 195);
    EXPECT_EQ(file.height(), 195);
    const auto fromFile = ReadPicture(file);
    ASSERT_TRUE(fromFile.has_value());
    EXPECT_EQ(fromFile->Bytes, Utf8Encode(uri));
    EXPECT_EQ(fromFile->Level, "M");

    // Grabbed from the control's window, so this reads what the form shows rather than the file.
    const QImage shown = ControlPicture();
    const auto fromForm = ReadPicture(shown);
    ASSERT_TRUE(fromForm.has_value());
    EXPECT_EQ(fromForm->Bytes, Utf8Encode(uri));
    // The control paints into the bitmap at its own coordinates, border included.
    EXPECT_EQ(file.convertToFormat(QImage::Format_RGB32),
              shown.copy(0, 0, file.width(), file.height()).convertToFormat(QImage::Format_RGB32));
}

TEST_F(KeyUriExportTest, TheSecretGoesIntoTheUriAsTyped) {
    // Each case is read back from both the file and the control. The URI carries the edit's text
    // unchanged as UTF-8, so blanks, case and non-ASCII characters reach the symbol even where the
    // kit ignores them. The last case fills version 40-M exactly: 30 prefix bytes plus 2301 secret
    // bytes make 2331.
    const struct Case {
        const char* why;
        String secret;
        String password; // empty: not checked
    } cases[] = {
        {"lower case and blanks stay, while the kit decodes them away", u" qz7x w3rt 2mkv 6pny ",
         Rfc6238Password(kDefaultSecret, kStepStart)},
        {"an empty field gives the bare prefix, whatever secret the kit makes up", u"", u""},
        {"beyond ASCII: its UTF-8 bytes", u"GEHEIM-\u00C4\u00D6\u00DC-\u20AC", u""},
        // ISO/IEC 18004 Table 7: version 40-M holds 2331 bytes.
        {"the most that version 40 holds at level M", String(2331 - 30, u'A'), u""},
    };
    for (const Case& c : cases) {
        Create(c.secret);
        EXPECT_TRUE(Boxes.empty()) << c.why;
        const std::string uri = Utf8Encode(kKeyUriPrefix + c.secret);
        const auto fromFile = ReadPicture(FilePicture());
        ASSERT_TRUE(fromFile.has_value()) << c.why;
        EXPECT_EQ(fromFile->Bytes, uri) << c.why;
        const auto fromForm = ReadPicture(ControlPicture());
        ASSERT_TRUE(fromForm.has_value()) << c.why;
        EXPECT_EQ(fromForm->Bytes, uri) << c.why;
        if (!c.password.empty()) {
            EXPECT_EQ(Form->txtPassword->Text(), c.password) << c.why;
        }
    }
}

TEST_F(KeyUriExportTest, ASecondCreateReplacesTheFile) {
    Create(u"JBSWY3DPEHPK3PXP");
    ASSERT_TRUE(ReadPicture(FilePicture()).has_value());
    Create(Str(kDefaultSecret));
    const auto decoded = ReadPicture(FilePicture());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->Bytes, Utf8Encode(kKeyUriPrefix + Str(kDefaultSecret)));
    EXPECT_TRUE(Boxes.empty());
    // One entry in temp after two Creates: the second write took aa.bmp's place and left nothing
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DriveD() / "temp"), {}), 1)
        << "no file but aa.bmp is left behind";
}

TEST_F(KeyUriExportTest, AUriTooLongForVersion40ShowsInvalidTextFormatOnTheFormAndInTheFile) {
    // 2302 'A's after the 30-byte prefix make 2332 bytes.
    Create(String(2331 - 30 + 1, u'A')); // one byte more than version 40-M holds
    EXPECT_TRUE(Boxes.empty()) << "nothing is raised";
    // The control raises nothing; it records the error in its view info and paints a message
    // instead of a symbol.
    EXPECT_EQ(Form->qxBarCode1->ViewInfo()->BarCodeErrorType, bceInvalidTextFormat);
    EXPECT_EQ(Form->txtPassword->Text().size(), 6u);

    const QImage file = FilePicture();
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.width(), ClientRect().Width());
    EXPECT_EQ(file.height(), ClientRect().Height());
    // A version 40 symbol has 177 modules a side, so at 5 pixels per module it would be far wider
    // than this.
    EXPECT_LE(file.width(), 100) << "sized to the message, not to a symbol";
    EXPECT_FALSE(ReadPicture(file).has_value());
    EXPECT_GT(DarkPixelsInside(file), 0) << "the message's text";

    const QImage shown = ControlPicture();
    EXPECT_FALSE(ReadPicture(shown).has_value());
    EXPECT_GT(DarkPixelsInside(shown), 0);
    EXPECT_EQ(file.convertToFormat(QImage::Format_RGB32),
              shown.copy(0, 0, file.width(), file.height()).convertToFormat(QImage::Format_RGB32));
}

TEST_F(KeyUriExportTest, AFileThatCannotBeCreatedIsReportedAfterThePasswordAndKeepsAnEarlierOne) {
    const std::filesystem::path temp = DriveD() / "temp";
    // Each case breaks the export in a different way and names the errno the box must carry. A
    // missing temp gives ENOENT and a plain file in its place gives ENOTDIR. A size limit below
    // the bitmap's size gives EFBIG while writing.
    const struct Case {
        const char* why;
        void (*prepare)(const std::filesystem::path& temp);
        bool earlierFile;
        int error;
    } cases[] = {
        {"no folder temp", [](const auto& temp) { std::filesystem::remove_all(temp); }, false,
         ENOENT},
        {"temp is a file, not a folder",
         [](const auto& temp) {
             std::filesystem::remove_all(temp);
             std::ofstream(temp) << "not a folder";
         },
         false, ENOTDIR},
        {"the new file cannot be written in full", [](const auto&) {}, true, EFBIG},
    };
    for (const Case& c : cases) {
        // temp is rebuilt for every case, because earlier cases remove it or replace it with a
        // file.
        std::filesystem::remove_all(temp);
        std::filesystem::create_directories(temp);
        std::string earlier;
        if (c.earlierFile) {
            Create(u"JBSWY3DPEHPK3PXP");
            earlier = FileBytes(ExportFile());
            ASSERT_FALSE(earlier.empty()) << c.why;
        }
        c.prepare(temp);
        // The earlier Create's boxes are cleared and the clock reset, so the checks below see only
        // the failing Create at 10 seconds into the step.
        Boxes.clear();
        SetClock(kStepStart + 10);
        {
            // The optional ends with this block, so whatever limit it sets holds only around the
            // failing Create.
            std::optional<TFileSizeLimit> limit;
            if (c.error == EFBIG)
                limit.emplace(64); // far below the bitmap's size
            Create(Str(kDefaultSecret));
        }

        ASSERT_EQ(Boxes.size(), 1u) << c.why;
        EXPECT_EQ(Boxes[0].Text, CannotCreateBox(c.error)) << c.why;
        EXPECT_EQ(Boxes[0].CursorThen, crDefault) << c.why;
        // The box comes after the password, the validity and the countdown were set, so the export
        // is Create's last step and its failure undoes none of them.
        EXPECT_EQ(Boxes[0].PasswordThen, Rfc6238Password(kDefaultSecret, kStepStart)) << c.why;
        EXPECT_EQ(Boxes[0].ValidityThen, u"20") << c.why;
        EXPECT_TRUE(Boxes[0].CountingThen) << c.why;
        EXPECT_EQ(ValidityColor(), clBlack) << c.why;

        const auto shown = ReadPicture(ControlPicture());
        ASSERT_TRUE(shown.has_value()) << c.why;
        EXPECT_EQ(shown->Bytes, Utf8Encode(kKeyUriPrefix + Str(kDefaultSecret)))
            << c.why << ": the control already shows the new symbol";
        if (c.earlierFile) {
            EXPECT_EQ(FileBytes(ExportFile()), earlier) << c.why << ": the earlier file stays";
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp), {}), 1)
                << c.why << ": no part of the new file is left behind";
        }
    }
}

TEST_F(KeyUriExportTest, AFailureInThePasswordStepsLeavesTheControlAndTheFileAlone) {
    Form->btnCreate->Click();
    const String shownBefore = Form->qxBarCode1->Text();
    const std::string fileBefore = FileBytes(ExportFile());
    ASSERT_FALSE(fileBefore.empty());

    akTOTPShutdown(); // the component's calls into the kit fail until the kit starts again
    Create(u"JBSWY3DPEHPK3PXP");
    akTOTPStartup();
    ASSERT_EQ(Boxes.size(), 1u);
    // Only the prefix is checked; the rest of the text is the kit's own message.
    EXPECT_TRUE(Boxes[0].Text.starts_with(u"Error: ")) << Utf8Encode(Boxes[0].Text);
    // A failure in the password steps stops Create before the export, so the control keeps its
    // earlier text and the file its earlier bytes.
    EXPECT_EQ(Form->qxBarCode1->Text(), shownBefore);
    EXPECT_EQ(FileBytes(ExportFile()), fileBefore);
}
