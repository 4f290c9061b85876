#pragma once
// Forms, the screen and the application object.

#include "platform/forms/Controls.h"
#include "platform/forms/Cursors.h"

#include <memory>

// A top-level window. A form class derived from TForm reads its layout, the resource named by
// its class name in upper case (TFormTotp: "TFORMTOTP"), when it is created. The window opens
// where the system places it, with the client size of the layout; the user may resize, minimise
// and maximise it.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);

    // Reads the layout of the form's class; a class without a layout raises EResNotFound. The
    // class factory calls it once the form is constructed, so that the layout sees the derived
    // class's fields and methods.
    void AfterConstruction();

    int ClientWidth() const { return Width(); }
    void SetClientWidth(int value) { SetWidth(value); }
    int ClientHeight() const { return Height(); }
    void SetClientHeight(int value) { SetHeight(value); }

    // The resolution that the layout was designed at; with Scaled, reading the layout scales
    // positions, sizes and font heights from it to the screen's, and it becomes the screen's.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    bool Scaled() const { return FScaled; }
    void SetScaled(bool value) { FScaled = value; }
    // The designer's records of its text height and creation order; kept, not acted on.
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool value) { FOldCreateOrder = value; }

    void Show() { SetVisible(true); }

    // Positions belong to the system (the window opens where it chooses): only the size applies.
    void SetBounds(int left, int top, int width, int height) override;

protected:
    void CaptionChanged() override;
    void VisibleChanged() override;
    void Loaded() override;

private:
    void ScaleBy(int multiplier, int divider);

    int FPixelsPerInch;
    bool FScaled = true;
    int FTextHeight = 0;
    bool FOldCreateOrder = false;
};

class TScreen {
public:
    // The mouse cursor over every window of the application; crDefault lets each window show
    // its own.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);
    int PixelsPerInch() const;

private:
    TCursor FCursor = crDefault;
};

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* owner);

    // The application is ready once the forms module has started; nothing is left to prepare.
    void Initialize() {}

    // Creates a form of class T owned by the application and stores it in reference, which
    // holds nullptr if the creation fails. The first form created becomes the main form.
    template <class T> void CreateForm(T*& reference) {
        reference = nullptr;
        reference = static_cast<T*>(ComponentClassOf<T>()->Create(this).release());
        FormCreated(reference);
    }

    // Shows the main form and runs the message loop until it is closed.
    void Run();

    TForm* MainForm() const { return FMainForm; }
    // The program's file name without its folder: the caption of ShowMessage boxes.
    String Title() const;

private:
    void FormCreated(TForm* form);

    TForm* FMainForm = nullptr;
};

// Created by the forms module's start-up and freed by its shut-down (see Program.h).
extern TApplication* Application;
extern TScreen* Screen;
