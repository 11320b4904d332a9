/*
 * Describes the components of this folder to the registry under the names by which their fields
 * are addressed. Each add call names a component type and chains the members it exposes; state
 * that a component builds while running, such as MessageBox's initDone, is left out.
 */
#include "src/ui/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/ui/FallbackMessageBox.h"
#include "src/ui/MessageBox.h"
#include "src/ui/SettingsCanvas.h"
#include "src/ui/TextLinkHandler.h"
#include "src/ui/TextOptionsUI.h"

namespace NuvUtils::UI {

void registerModule() {
    using engine::ComponentRegistry;
    // Pairs each MessageBoxType value with its name, so a value added to the enum needs a row here
    // as well.
    ComponentRegistry::enumeration<MessageBoxType>(
        {{"YES_NO_TIMEOUT", MessageBoxType::YES_NO_TIMEOUT},
         {"YES_NO", MessageBoxType::YES_NO},
         {"OK", MessageBoxType::OK}});

    // These are the same seven members that MessageBox's copy constructor copies; keep the two
    // lists in step when adding a field.
    ComponentRegistry::add<MessageBox>("MessageBox")
        .field("yesButton", &MessageBox::yesButton)
        .field("noButton", &MessageBox::noButton)
        .field("okButton", &MessageBox::okButton)
        .field("textField", &MessageBox::textField)
        .field("currentType", &MessageBox::currentType)
        .field("currentMessage", &MessageBox::currentMessage)
        .field("currentTime", &MessageBox::currentTime);
    // CurrentOptionIndex is passed to loadIndex instead of being written straight into a member,
    // so the picker handles the incoming value itself.
    ComponentRegistry::add<TextOptionsUI>("TextOptionsUI")
        .field("LeftButton", &TextOptionsUI::LeftButton)
        .field("RightButton", &TextOptionsUI::RightButton)
        .field("TextElement", &TextOptionsUI::TextElement)
        .field("Options", &TextOptionsUI::Options)
        .property<int32_t>("CurrentOptionIndex",
                           [](TextOptionsUI& t, const int32_t& v) { t.loadIndex(v); });
    // The list matches the members copied by SettingsCanvas's copy constructor. Settings, InitDone
    // and AwakeRunGuard are missing from both because each panel sets them for itself.
    ComponentRegistry::add<SettingsCanvas>("SettingsCanvas")
        .field("QualityTextOption", &SettingsCanvas::QualityTextOption)
        .field("VideoOptionsHolder", &SettingsCanvas::VideoOptionsHolder)
        .field("MobileVideoLoadModeSelector", &SettingsCanvas::MobileVideoLoadModeSelector)
        .field("AndroidVideoAPISelector", &SettingsCanvas::AndroidVideoAPISelector)
        .field("WindowsVideoAPISelector", &SettingsCanvas::WindowsVideoAPISelector)
        .field("CloseButton", &SettingsCanvas::CloseButton)
        .field("ApplyButton", &SettingsCanvas::ApplyButton)
        .field("ResetProgressButton", &SettingsCanvas::ResetProgressButton)
        .field("MusicVolumeSlider", &SettingsCanvas::MusicVolumeSlider)
        .field("SFXVolumeSlider", &SettingsCanvas::SFXVolumeSlider)
        .field("VoiceVolumeSlider", &SettingsCanvas::VoiceVolumeSlider)
        .field("Version", &SettingsCanvas::Version)
        .field("ResolutionTextOption", &SettingsCanvas::ResolutionTextOption);
    ComponentRegistry::add<TextLinkHandler>("TextLinkHandler")
        .field("LinkID", &TextLinkHandler::LinkID)
        .field("URL", &TextLinkHandler::URL);
    // Builds its interface in code; a scene may still hold one to show it from there.
    ComponentRegistry::add<FallbackMessageBox>("FallbackMessageBox");
}

}  // namespace NuvUtils::UI
