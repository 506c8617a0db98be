import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Calendar

// The event form in its modal against the stand-in, for a new event with two invitation chips:
// shoot with --signed-in.
Rectangle {
    id: scene
    property bool opened: false

    implicitHeight: 1300
    color: ZvTheme.pageBg

    Component {
        id: formBody
        AgendaEventForm {
            proposedStart: new Date(2026, 11, 17, 10, 15)
            proposedEnd: new Date(2026, 11, 17, 10, 45)
            Component.onCompleted: {
                formState.title = "Présentation du logo";
                formState.addFreeEmail("marc@exemple.be");
                formState.addFreeEmail("julie@exemple.be");
            }
        }
    }
    ZvOverlayHost { anchors.fill: parent }
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!scene.opened) request.dismiss(); }
    }
    Timer {
        interval: 600
        running: true
        onTriggered: {
            scene.opened = true;
            ZvOverlays.modal(formBody, { title: "Nouvel événement", icon: "fa-solid fa-calendar-plus", size: ZvModalSize.Lg });
        }
    }
}
