/*
 * Opens an overlay for a url and draws that url as its picture. Show sends it as the one argument,
 * which OnUIShowArgs applies to SetData, so the two must agree on the arguments.
 */
#include "screens/widgets/qr_code_dialog.h"

#include "client/startup/mod_menu.h"
#include "engine/graphics/image.h"
#include "engine/templates/binder.h"
#include "framework/ui/qr_generator.h"

namespace tallygrid {

void QRCodeDialog::Show(const std::string& url) {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", ITEM_NAME}, {url});
}

void QRCodeDialog::Bind(Binder& bind) {
    bind.Field("imgQRCode", imgQRCode);
}

void QRCodeDialog::OnUIShowArgs(const Args& args) {
    args.Apply(this, &QRCodeDialog::SetData);
}

void QRCodeDialog::SetData(const std::string& url) {
    imgQRCode->SetSprite(QRGenerator::EncodeString(url, Color::Black(), Color::White()));
}

}  // namespace tallygrid
