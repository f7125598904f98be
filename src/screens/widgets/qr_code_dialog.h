#pragma once

#include <string>

#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class Image;

// Shows an address as a QR code, to be opened on another device.
class QRCodeDialog : public UIBehaviour {
public:
    static constexpr const char* ITEM_NAME = "UI/QRCodeDialog";

    static void Show(const std::string& url);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(const Args& args) override;

private:
    void SetData(const std::string& url);

    Ref<Image> imgQRCode;
};

}  // namespace tallygrid
