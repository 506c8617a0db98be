import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The signature editor over the window, opened once the signature is read from the stand-in.
Rectangle {
    implicitHeight: 1100
    color: ZvTheme.pageBg

    ShopSettingsController { id: controller; context: AppServices.pageContext }
    SignatureSectionState {
        context: AppServices.pageContext
        controller: controller
        onChanged: if (!loading && !opened) { opened = true; openEditor() }
        property bool opened: false
    }
    ZvOverlayHost { anchors.fill: parent }
}
