/*
 * Ties the library's life to the host's. Attach fills the resource set, adds it to the chain and
 * installs the text resolver; the init message then loads the box bitmaps, which come from that
 * set, so attach must have succeeded before. The unload message removes the command group and
 * closes the modeless windows, and detach takes back the chain entry, the resolver and the
 * bitmaps.
 */
#include "module/ModuleEntry.h"

#include "core/MkTempResourceOverride.h"
#include "core/Texts.h"
#include "module/ModuleResources.h"
#include "module/ModuleState.h"
#include "platform/paint/FontSystem.h"
#include "platform/host/SystemRegistry.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ResourceSet.h"

namespace {

void* g_instance = nullptr;

// Texts in templates name the core module's texts by number.
std::wstring templateText(ui::TextTable table, int number) {
    return (table == ui::TextTable::Dialog ? dialString(number) : string(number)).str();
}

void initialiseApplication(AcRxAppId appId) {
    if (AcRxDynamicLinker* linker = acrxDynamicLinker())
        linker->unlockApplication(appId);
    if (AcRxDynamicLinker* linker = acrxDynamicLinker())
        linker->registerAppMDIAware(appId);
    module::loadBoxBitmaps();
    // The font configuration is built while the add-on loads, so that the
    // first dialog opens as fast as any other.
    paint::FontSystem::instance().metrics(paint::Font::dialog());
    paint::FontSystem::instance().metrics(paint::Font::dialog(paint::Font::kBold));
}

void unloadApplication() {
    AcRxObject* commands = acrxSysRegistry()->at(kRegisteredCommandsName);
    // The cast gives null for a missing entry or one of another type; the group is then left
    // alone, but the windows are still closed.
    if (auto* stack = dynamic_cast<AcEdCommandStack*>(commands))
        stack->removeGroup("QUORVEX_SS");
    module::closeAllModeless();
}

} // namespace

extern "C" bool DllMain(void* instance, int reason) {
    if (reason == kProcessAttach) {
        g_instance = instance;
        module::resourceOverride().SaveDefaultResource(&module::resources());
        // On failure attach ends here, before the set joins the chain and before the resolver is
        // installed.
        if (!module::loadModuleResources(module::resources()))
            return false;
        ui::ResourceRegistry::instance().addToChain(&module::resources());
        ui::setTemplateTextResolver(&templateText);
    } else if (reason == kProcessDetach) {
        ui::ResourceRegistry::instance().removeFromChain(&module::resources());
        // The resolver is a function of this library, so the pointer must not outlast it.
        ui::setTemplateTextResolver(nullptr);
        module::releaseBoxBitmaps();
        g_instance = nullptr;
    }
    return true;
}

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, AcRxAppId appId) {
    switch (msg) {
    case AcRx::kInitAppMsg:
        initialiseApplication(appId);
        break;
    case AcRx::kUnloadAppMsg:
        unloadApplication();
        break;
    default:
        break;
    }
    // Messages without a case of their own are answered with OK too.
    return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return kArxApiVersion; }
