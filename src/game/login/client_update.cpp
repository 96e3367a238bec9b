/*
 * Compares the client with the version in the server's manifest before the game connection is
 * made. An up-to-date client goes on to connectServer; an older one is asked to download a
 * package, with the progress on a screen of its own. Failures go back to the server selection
 * through failEntering, which lets the player try again.
 */
#include "game/login/client_update.h"

#include <fmt/format.h>

#include "core/app_config.h"
#include "game/login/select_server_view.h"
#include "platform/numbers.h"
#include "platform/platform.h"
#include "protocol/update_manifest.h"
#include "widgets/top_ui.h"

namespace talvero {
namespace {

constexpr const char* ANDROID_F_NAME_ANDROID = "AndroidAirVersion.xml";
constexpr const char* IOS_F_NAME_IOS = "IOSAirVersion.xml";
constexpr const char* ANDROID_F_NAME_ANDROID_L = "AndroidAirVersionL.xml";
constexpr const char* IOS_F_NAME_IOS_L = "IOSAirVersionL.xml";
constexpr const char* TEMP_F_NAME_ANDROID = "update_os.apk";
constexpr const char* TEMP_F_NAME_IOS = "update_os.ipa";

bool onIos() {
    return platform().device.onIPhone();
}

std::string manifestName() {
    // A value of 0 selects the manifests whose names end in L.
    if (AppConfig::AppVERSIONL == 0) return onIos() ? IOS_F_NAME_IOS_L : ANDROID_F_NAME_ANDROID_L;
    return onIos() ? IOS_F_NAME_IOS : ANDROID_F_NAME_ANDROID;
}

std::string packageName() {
    return onIos() ? TEMP_F_NAME_IOS : TEMP_F_NAME_ANDROID;
}

void showProgress(std::int64_t loaded, std::int64_t total) {
    const double percent = ratio(100.0 * static_cast<double>(loaded), static_cast<double>(total));
    // The limits keep the bar inside its frame whatever sizes are reported.
    UpdateClientUIView::getInstance().setBarW(static_cast<int>(std::clamp(percent, 0.0, 100.0)));
}

void finishUpdate(const HttpResponse& response) {
    if (!response.ok()) {
        // Leaves the progress screen first, so the message appears once the selection is back.
        navigator().back();
        return SelectServerUIView::getInstance().failEntering("下载更新失败，请重试");
    }
    UpdateClientUIView::getInstance().setWaitUpdate();
    DeviceExtension& extension = *platform().extension;
    // Without a supported extension the file stays downloaded and the screen keeps its waiting
    // text.
    if (extension.isSupported()) extension.installPackage(packageName());
}

}  // namespace

void CheckUpdateForPhone::checkUpdate() {
    const std::string url = SelectServerUIView::getInstance().getSelectClientUrl() + manifestName();
    transfer_ = platform().http.get(url, [this](const HttpResponse& response) {
        SelectServerUIView& selection = SelectServerUIView::getInstance();
        const auto manifest = response.ok() ? readUpdateManifest(response.body) : std::nullopt;
        if (!manifest) return selection.failEntering("检查更新失败，请重试");
        if (checkVersionNew(manifest->version, Device::applicationVersion())) return promptUpdate(manifest->packageUrl);
        // No update is pending, so a package left by an earlier download is deleted before
        // connecting.
        platform().files.removePublic(packageName());
        selection.connectServer();
    });
}

void CheckUpdateForPhone::promptUpdate(const std::string& packageUrl) {
    showDialog({.desp = brown("游戏有重要的文件更新，建议在WIFI环境下下载更新包"),
                .leftBtnText = "更新",
                .leftCHandler = [this, packageUrl] { startUpdate(packageUrl); }});
}

void CheckUpdateForPhone::startUpdate(const std::string& packageUrl) {
    navigator().setCurrentView(UpdateClientUIView::getInstance(), &SelectServerUIView::getInstance());
    // The manifest request has ended by the time the button is tapped, so its handle can be reused
    // for the download.
    transfer_ =
        platform().http.download(packageUrl, platform().files.publicPath(packageName()), showProgress, finishUpdate);
}

void UpdateClientUIView::build(Scope& ui) {
    bar_ = ui.picture("ui/login/icon14.png").covering({228, 706, 1, 20});
    ui.picture("ui/login/icon13.png").at({222, 700});
    text_ = ui.label("正在下载更新  0% ", F35).outlined().topCentreAt({320, 742});
}

void UpdateClientUIView::setBarW(int percent) {
    // Progress can arrive while the screen isn't built, when there is no bar or text to change.
    if (!isBuilt()) return;
    // Whole-number arithmetic: 25 percent of 185 gives 46 pixels, and 100 percent the full 185.
    bar_->setSize({percent * BARW / 100, bar_->picture().height()});
    text_->setText(fmt::format("正在下载更新   {}%", percent));
}

void UpdateClientUIView::setWaitUpdate() {
    // Comes first because it writes the percentage, which the waiting text then replaces.
    setBarW(100);
    if (isBuilt()) text_->setText("请稍后。。正在等待更新");
}

}  // namespace talvero
