#pragma once
// Bitmaps: 32 bits per pixel, drawn on through their canvas, written as Windows BMP files.

#include "platform/graphics/Canvas.h"

#include <memory>

class QImage;

class TBitmap : public TPersistent {
public:
    TBitmap();
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    void SetWidth(int value) { SetSize(value, Height()); }
    void SetHeight(int value) { SetSize(Width(), value); }
    // New pixels are white; the pixels that both sizes cover are kept. Negative sizes count as 0.
    void SetSize(int width, int height);
    bool Empty() const { return Width() == 0 || Height() == 0; }

    TCanvas& Canvas() { return FCanvas; }

    // Writes the bitmap as a Windows BMP file; an empty bitmap gives an empty file. fileName may
    // name a drive (NativeFileName). An existing file is replaced only once the new one is
    // complete, so a failed save leaves it as it was. A symbolic link stays: the file it points
    // to is replaced, in that file's folder; a link that leads to no file cannot be saved
    // through. Raises EFCreateError "Cannot create file "<fileName>". <system error text>" on
    // failure.
    void SaveToFile(const String& fileName) const;

    // The pixels, with everything drawn so far on the canvas, for reading or copying them (the
    // clipboard). The reference stays valid until the size changes.
    const QImage& Image() const;

private:
    struct TImage;
    std::unique_ptr<TImage> FImage;
    std::unique_ptr<TDeviceContext> FDC;
    TCanvas FCanvas;
};
