import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// The API keys page against the stand-in (the owner's first shop, two keys). "--set form=true" opens the creation
// form; "--set secret=true" creates a key through it, so the one-time secret panel shows.
Rectangle {
    id: scene

    property bool form: false
    property bool secret: false
    property bool started: false

    implicitHeight: width < 768 ? 3200 : 2200
    color: ZvTheme.pageBg

    ApiKeysPage {
        id: page
        anchors.fill: parent
    }
    ZvOverlayHost { anchors.fill: parent }
    Connections {
        target: page.pageState
        function onLoaded() {
            if (scene.started || page.pageState.mode !== "ready")
                return;
            scene.started = true;
            if (scene.form || scene.secret)
                page.pageState.create();
        }
        function onFormOpened(formState) {
            if (!scene.secret)
                return;
            formState.name = "ERP comptable";
            formState.submit();
        }
    }
}
