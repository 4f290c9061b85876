/*
 * Drives the TOTP form through the FormTotpTest fixture. Each test clicks the form's buttons or
 * calls its timer handler directly, with the kit's clock pinned by SetClock or akSetClock. It then
 * checks the password edit, the validity label's caption and colour, the timer and the recorded
 * message boxes. Expected passwords come from Rfc6238Password, which is reckoned apart from the
 * kit. The fixture starts every test ten seconds into the step at kStepStart, which is why a plain
 * Create shows 20 seconds left. Tests that shut the kit down start it again before they end, since
 * the modules stay started for the whole test program.
 */
#include "authkit/akClock.h"
#include "tests/app/FormTotpTestSupport.h"
#include "tests/support/MessageLoopMarks.h"

namespace {

// Where the layout must put one component. A null Parent marks a non-visual component, whose
// geometry fields are then never looked at. Width and Height are compared only when the matching
// Fixed flag is set.
struct TPlace {
    const char16_t* Name;
    const char16_t* Class;
    const char16_t* Parent; // nullptr: no parent
    int Left, Top, Width, Height;
    // An auto-sized label's size follows its caption in the font that stands for Tahoma; a
    // word-wrapped one keeps its width.
    bool FixedWidth, FixedHeight;
};

} // namespace

TEST_F(FormTotpTest, TheLayoutCreatesEveryComponentInOrderInItsPlace) {
    // Listed in creation order, so index i here must match the form's Components(i).
    const TPlace places[] = {
        {u"Label1", u"TLabel", u"FormTotp", 8, 8, 355, 65, true, false},
        {u"GroupBox1", u"TGroupBox", u"FormTotp", 8, 79, 358, 74, true, true},
        {u"Label3", u"TLabel", u"GroupBox1", 10, 19, 81, 13, false, false},
        {u"Label7", u"TLabel", u"GroupBox1", 10, 46, 50, 13, false, false},
        {u"lblValidity", u"TLabel", u"GroupBox1", 223, 46, 6, 13, false, false},
        {u"txtSecret", u"TEdit", u"GroupBox1", 97, 16, 120, 21, true, true},
        {u"txtPassword", u"TEdit", u"GroupBox1", 97, 43, 120, 21, true, true},
        {u"btnCreate", u"TButton", u"GroupBox1", 272, 17, 73, 20, true, true},
        {u"btnValidate", u"TButton", u"GroupBox1", 272, 43, 73, 20, true, true},
        // Its size follows its symbol.
        {u"qxBarCode1", u"TqxBarCode", u"FormTotp", 64, 232, 0, 0, false, false},
        {u"akTotp1", u"TakTOTP", nullptr, 0, 0, 0, 0, false, false},
        {u"Timer1", u"TTimer", nullptr, 0, 0, 0, 0, false, false},
    };
    // Asserted rather than expected: the loop indexes places by the form's count, so the two must
    // agree before it runs.
    ASSERT_EQ(Form->ComponentCount(), int(std::size(places)));
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        const TPlace& place = places[i];
        const TComponent* component = Form->Components(i);
        EXPECT_EQ(component->Name(), place.Name) << "creation order";
        EXPECT_EQ(component->ClassName(), place.Class) << Utf8Encode(place.Name);
        // The cast sorts visual from non-visual: a null result is exactly what an entry without a
        // Parent must give.
        const auto* control = dynamic_cast<const TControl*>(component);
        if (place.Parent == nullptr) {
            EXPECT_EQ(control, nullptr) << Utf8Encode(place.Name) << " is not visual";
            continue;
        }
        // Asserted so that the dereferences below never run on null.
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->Parent(), nullptr);
        EXPECT_EQ(control->Parent()->Name(), place.Parent) << Utf8Encode(place.Name);
        EXPECT_EQ(control->Left(), place.Left) << Utf8Encode(place.Name);
        EXPECT_EQ(control->Top(), place.Top) << Utf8Encode(place.Name);
        if (place.FixedWidth) {
            EXPECT_EQ(control->Width(), place.Width) << Utf8Encode(place.Name);
        }
        if (place.FixedHeight) {
            EXPECT_EQ(control->Height(), place.Height) << Utf8Encode(place.Name);
        }
    }

    EXPECT_EQ(Form->Name(), u"FormTotp");
    EXPECT_EQ(Form->Caption(), u"TOTP Demo");
    EXPECT_EQ(Form->ClientWidth(), 374);
    EXPECT_EQ(Form->ClientHeight(), 500);
    EXPECT_EQ(Form->Color(), clBtnFace);
    const TFont& font = *Form->Font();
    EXPECT_EQ(font.Name(), u"Tahoma");
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_EQ(font.Style(), TFontStyles{});

    // Only the caption's start and end are checked, so its middle can be reworded without breaking
    // this test.
    EXPECT_TRUE(
        Form->Label1->Caption().starts_with(u"This application demonstrates how to create"));
    EXPECT_TRUE(
        Form->Label1->Caption().ends_with(u"when creating the password and click Validate."));
    EXPECT_TRUE(Form->Label1->WordWrap());
    EXPECT_EQ(Form->Label1->Font()->Color(), clHighlight);
    EXPECT_FALSE(Form->Label1->ParentFont());
    EXPECT_EQ(Form->Label1->Color(), clBtnFace);
    EXPECT_FALSE(Form->Label1->ParentColor());
    EXPECT_EQ(Form->GroupBox1->Caption(), u"Password Parameters");
    EXPECT_FALSE(Form->GroupBox1->ParentFont());
    EXPECT_EQ(Form->Label3->Caption(), u"Secret (Base32):");
    EXPECT_EQ(Form->Label7->Caption(), u"Password:");
    EXPECT_EQ(Form->lblValidity->Alignment(), taCenter);
    EXPECT_EQ(Form->lblValidity->Layout(), tlCenter);
    EXPECT_TRUE(Form->lblValidity->ParentFont());
    EXPECT_EQ(Form->btnCreate->Caption(), u"&Create");
    EXPECT_EQ(Form->btnValidate->Caption(), u"&Validate");
    // Tab order counts within each parent: the four controls in the group box number 0 to 3, while
    // the group box is 0 among the form's own controls.
    const TWinControl* tabOrder[] = {Form->txtSecret, Form->txtPassword, Form->btnCreate,
                                     Form->btnValidate};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tabOrder[i]->TabOrder(), i) << Utf8Encode(tabOrder[i]->Name());
    EXPECT_EQ(Form->GroupBox1->TabOrder(), 0);
    const TqxBarCode& barCode = *Form->qxBarCode1;
    EXPECT_EQ(barCode.Text(), u"");
    EXPECT_EQ(barCode.Properties()->BarCodeSymbologyClassName(), u"TqxBarCodeQRCodeSymbology");
    EXPECT_EQ(barCode.Properties()->ModuleWidth(), 5);
    EXPECT_FALSE(barCode.Properties()->ShowText());
    EXPECT_TRUE(barCode.AutoSize());
    EXPECT_FALSE(barCode.CanFocus());
    EXPECT_EQ(Form->akTotp1->TimeStep(), 30);
    EXPECT_EQ(Form->Timer1->Interval(), 1000);
}

TEST_F(FormTotpTest, StartsWithTheDefaultSecretAndNoPassword) {
    EXPECT_EQ(Form->txtSecret->Text(), Str(kDefaultSecret));
    EXPECT_EQ(Form->txtPassword->Text(), u"");
    // Before any Create the label holds 0. With ParentFont set, its colour is the group box's own;
    // Create is what turns it black.
    EXPECT_EQ(Validity(), u"0");
    EXPECT_EQ(ValidityColor(), Form->GroupBox1->Font()->Color()) << "the group box's text colour";
    EXPECT_FALSE(Form->Timer1->Enabled());
}

TEST_F(FormTotpTest, CreateShowsThePasswordOfTheStepAndItsValidityInBlack) {
    // Each case pins the clock at a different second of the step at kStepStart. 10 seconds in
    // leaves 30 - 10 = 20, the step's first second leaves the full 30, and its last second leaves
    // 1. The password is that of kStepStart in all three cases, since seconds 0 to 29 share one
    // step.
    struct Case {
        int secondsIntoStep;
        const char16_t* validity;
    } cases[] = {{10, u"20"}, {0, u"30"}, {29, u"1"}};
    for (const auto& c : cases) {
        SetClock(kStepStart + c.secondsIntoStep);
        Form->btnCreate->Click();
        EXPECT_EQ(Form->txtPassword->Text(), Rfc6238Password(kDefaultSecret, kStepStart));
        EXPECT_EQ(Validity(), c.validity);
        EXPECT_EQ(ValidityColor(), clBlack);
        EXPECT_TRUE(Form->Timer1->Enabled());
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
    // Six characters, as Rfc6238Password formats with %06u, so a password with leading zeros still
    // has this length.
    EXPECT_EQ(Form->txtPassword->Text().size(), 6u);
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(FormTotpTest, TheCountdownShowsEachSecondAndStopsAtTheStepsEnd) {
    Form->btnCreate->Click();
    // Create showed 20 at the fixture's 10 seconds. Each later second s is fed to the handler by
    // hand and must show 30 - s: second 11 shows 19 and second 29 shows 1, with the timer still
    // running.
    for (int second = 11; second < 30; ++second) {
        SetClock(kStepStart + second);
        Form->Timer1Timer(Form->Timer1);
        EXPECT_EQ(Validity(), IntToStr(30 - second));
        EXPECT_TRUE(Form->Timer1->Enabled());
    }
    // Second 30 is the next step: the label drops to 0 and the timer stops, while the colour stays
    // the black Create set.
    SetClock(kStepStart + 30);
    Form->Timer1Timer(Form->Timer1);
    EXPECT_EQ(Validity(), u"0");
    EXPECT_FALSE(Form->Timer1->Enabled());
    EXPECT_EQ(ValidityColor(), clBlack);
}

TEST_F(FormTotpTest, ATickAcrossTheStepsEndKeepsItsFirstReadingAndStops) {
    Form->btnCreate->Click();
    int reading = 0; // the first reading in the tick sees 1 second left, the second the next step
    // These readings are whole seconds in milliseconds, without SetClock's quarter. The label must
    // show the 1 of the first reading, while the later reading within the same tick stops the
    // timer.
    akSetClock([&reading] { return (kStepStart + (reading++ == 0 ? 29 : 30)) * 1000; });
    Form->Timer1Timer(Form->Timer1);
    EXPECT_EQ(Validity(), u"1");
    EXPECT_FALSE(Form->Timer1->Enabled());
}

TEST_F(FormTotpTest, ValidateAcceptsTheCurrentPasswordInGreenAndStopsTheCountdown) {
    Form->btnCreate->Click();
    // Validate runs at the same pinned second as Create, so the fresh password belongs to the
    // current step and must match.
    Form->btnValidate->Click();
    EXPECT_EQ(Validity(), u"VALID!");
    EXPECT_EQ(ValidityColor(), clGreen);
    EXPECT_FALSE(Form->Timer1->Enabled());
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(FormTotpTest, ValidateRejectsAnyOtherPasswordInRedWithoutAnError) {
    // The password of kStepStart's step. Each case below changes either the text or the clock so
    // that it no longer matches.
    const String current = Rfc6238Password(kDefaultSecret, kStepStart);
    struct Case {
        const char* why;
        String password;
        int secondsIntoStep;
    } cases[] = {
        {"empty", u"", 10},
        {"five digits", current.substr(0, 5), 10},
        {"seven digits", current + u"0", 10},
        {"a letter", current.substr(0, 5) + u"a", 10},
        {"the previous step's", Rfc6238Password(kDefaultSecret, kStepStart - 30), 10},
        {"the current one once its step has ended", current, 31},
    };
    // The colour is reset before each case, so that a red left over from the previous case cannot
    // satisfy the colour check.
    for (const auto& c : cases) {
        Form->lblValidity->Font()->SetColor(clBlack);
        // The last case moves the clock 31 seconds in, which is past 30 and so in the next step.
        // Together with the previous-step case, this requires Validate to accept only the current
        // step's password, with no leeway on either side.
        SetClock(kStepStart + c.secondsIntoStep);
        Form->txtPassword->SetText(c.password);
        Form->btnValidate->Click();
        EXPECT_EQ(Validity(), u"INVALID!") << c.why;
        EXPECT_EQ(ValidityColor(), clRed) << c.why;
    }
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(FormTotpTest, AnyTextAsSecretGivesAPassword) {
    // Cases with an expected password require the kit to read the text as kDefaultSecret, taking
    // lower case as upper and dropping blanks. The other cases check only the shape of the result.
    struct Case {
        const char* why;
        String secret;
        String expected; // empty: only six digits are known
    } cases[] = {
        {"lower case decodes as upper case", u"qz7xw3rt2mkv6pny",
         Rfc6238Password(kDefaultSecret, kStepStart)},
        {"blanks are skipped", u" QZ7X W3RT\t2MKV 6PNY ",
         Rfc6238Password(kDefaultSecret, kStepStart)},
        {"100,000 characters", String(100000, u'A'), u""},
        {"emoji", u"\U0001F600\U0001F600", u""},
        {"control characters", u"\x01\x02\x1b", u""},
        {"not Base32 at all", u"0189!@#$%^&*()", u""},
    };
    for (const auto& c : cases) {
        Form->txtSecret->SetText(c.secret);
        Form->btnCreate->Click();
        const String password = Form->txtPassword->Text();
        // Whatever the secret, the result is exactly six decimal digits.
        EXPECT_EQ(password.size(), 6u) << c.why;
        EXPECT_TRUE(password.find_first_not_of(u"0123456789") == String::npos) << c.why;
        if (!c.expected.empty()) {
            EXPECT_EQ(password, c.expected) << c.why;
        }
        // Every case runs at the fixture's 10 seconds into the step, so each Create shows 20.
        EXPECT_EQ(Validity(), u"20") << c.why;
        // The edit keeps the text as typed; the normalising happens only inside the kit.
        EXPECT_EQ(Form->txtSecret->Text(), c.secret) << c.why;
    }
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(FormTotpTest, AnEmptySecretGetsAMadeUpOneThatValidateCannotMatch) {
    Form->txtSecret->SetText(u"");
    Form->btnCreate->Click();
    EXPECT_EQ(Form->txtPassword->Text().size(), 6u);
    EXPECT_EQ(Form->txtSecret->Text(), u"") << "the made-up secret stays in the component";
    // The component's secret is 32 characters long while the edit stays empty. Validate afterwards
    // reports INVALID! even though the password edit holds the password Create just made.
    EXPECT_EQ(Form->akTotp1->Secret().size(), 32u);
    Form->btnValidate->Click();
    EXPECT_EQ(Validity(), u"INVALID!");
    EXPECT_TRUE(Boxes.empty());
}

// A second Create within the step sets Enabled to True again, which must not restart the running
// one-second interval: the next tick comes on the first Create's schedule, at one second within
// Qt's leeway, where a restarted interval would tick no sooner than 700 ms + EarliestTickMs(1000).
TEST_F(FormTotpTest, ASecondCreateWithinTheStepKeepsTheCountdownsSchedule) {
    constexpr int kInterval = 1000;
    TMessageLoopMarks marks; // started before the first Create, so on time against its schedule
    String password;
    // At 700 ms the second Create runs. It must keep the first password and show 20, since the
    // clock still reads 10 seconds in. It then moves the clock one second on, so that the next
    // tick is recognisable by showing 19.
    marks.At(700, [&] {
        Form->btnCreate->Click();
        EXPECT_EQ(Form->txtPassword->Text(), password);
        EXPECT_EQ(Validity(), u"20");
        SetClock(kStepStart + 11); // a tick from here on shows 19
    });
    String validityJustBeforeTheTick;
    // Sampled at the earliest moment the first schedule allows a tick; 20 there means no tick came
    // before that moment.
    marks.At(EarliestTickMs(kInterval), [&] { validityJustBeforeTheTick = Validity(); });
    // The first Create runs only after the marks are set, so its timer starts after the marks'
    // time origin.
    Form->btnCreate->Click();
    password = Form->txtPassword->Text();
    // True once the label shows 19 within LatestTickMs(kInterval), the latest moment a tick on the
    // first Create's schedule may come.
    EXPECT_TRUE(TMessageLoopMarks::RunUntil(LatestTickMs(kInterval), [&] {
        return Validity() == u"19";
    })) << "no tick on the first Create's schedule";
    EXPECT_EQ(validityJustBeforeTheTick, u"20") << "ticked early";
}

TEST_F(FormTotpTest, ErrorsAreShownInABoxAndLeaveTheFormAsThePartialStepsLeftIt) {
    Form->btnCreate->Click();
    ASSERT_TRUE(Form->Timer1->Enabled());
    akTOTPShutdown(); // from here on the component's calls into the kit fail
    String expected;
    // The text the form must show is taken by calling the component directly with the kit down,
    // prefixed with the same "Error: " the form uses.
    try {
        Form->akTotp1->CreatePassword();
    } catch (const Exception& e) {
        expected = u"Error: " + e.Message();
    }
    ASSERT_FALSE(expected.empty());

    // The checks after each box fix how far each handler gets before the kit fails. Create has
    // cleared the label but kept the earlier password and countdown, while Validate has also
    // stopped the timer.
    Form->btnCreate->Click();
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, expected);
    EXPECT_EQ(Boxes[0].Caption, Application->Title());
    EXPECT_EQ(Boxes[0].CursorThen, crDefault) << "the cursor is restored before the box";
    EXPECT_EQ(Validity(), u"");
    EXPECT_TRUE(Form->Timer1->Enabled()) << "the earlier countdown goes on";
    EXPECT_EQ(Form->txtPassword->Text().size(), 6u) << "the earlier password stays";

    Form->btnValidate->Click();
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[1].Text, expected);
    EXPECT_FALSE(Form->Timer1->Enabled());
    EXPECT_EQ(Validity(), u"");
    // Started again so that later tests and the environment's TearDown find the kit running.
    akTOTPStartup();
}

TEST_F(FormTotpTest, CreateFormStoresTheMainFormInItsVariable) {
    // CreateForm fills the global FormTotp and makes that form the application's main form, owned
    // by Application.
    Application->CreateForm(FormTotp);
    ASSERT_NE(FormTotp, nullptr);
    EXPECT_EQ(Application->MainForm(), FormTotp);
    EXPECT_EQ(FormTotp->Owner(), Application);
}
