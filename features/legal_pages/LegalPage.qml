import QtQuick
import QtQuick.Controls.Basic
import Orvantis.App
import Orvantis.Ui
import Orvantis.LegalPages

// One legal document of the service inside the shell: the header with the four pages as tabs and
// the print action, the user's acceptance on the two terms pages, the document with its
// metadata, and the support contact. Wide (1000 px and more): the content scrolls on its own under
// a reading bar; narrow: the whole page scrolls.
Rectangle {
    id: page

    property string slug: "terms_of_service"
    signal action(string name, var data)

    readonly property alias state: pageState
    readonly property bool wide: width >= 1000
    readonly property bool mobile: ZvBreakpoint.of(width) === ZvBreakpoint.Mobile

    objectName: "legalPage"
    color: ZvTheme.pageBg

    readonly property var tocEntries: articleView.article.toc
    property int activeEntry: 0

    // The area headings are measured against: the visible scrolling area (wide) or the page's column (narrow).
    function headingTop(index) {
        const entry = tocEntries.get(index);
        if (!entry)
            return -1;
        const y = articleView.keyY(entry.key);
        if (y < 0)
            return -1;
        return page.wide ? articleView.mapToItem(contentScroll, 0, y).y : articleView.mapToItem(column, 0, y).y;
    }
    function computeActive() {
        let result = 0;
        for (let i = 0; i < tocEntries.count; ++i) {
            const top = headingTop(i);
            if (top < 0)
                continue;
            if (top > 120)
                break;
            result = i;
        }
        return result;
    }
    function goTo(index) {
        if (index < 0 || index >= tocEntries.count)
            return;
        activeEntry = index;
        const entry = tocEntries.get(index);
        const y = articleView.keyY(entry.key);
        if (y < 0)
            return;
        const flick = page.wide ? contentScroll : scroller.flickable;
        const target = articleView.mapToItem(flick.contentItem, 0, y).y;
        scrollAnimation.target = flick;
        scrollAnimation.to = Math.max(0, Math.min(target, flick.contentHeight - flick.height));
        scrollAnimation.restart();
    }

    NumberAnimation {
        id: scrollAnimation
        property: "contentY"
        duration: 450
        easing.type: Easing.InOutCubic
    }
    Connections {
        target: page.wide ? contentScroll : scroller.flickable
        function onContentYChanged() {
            const next = page.computeActive();
            if (next !== page.activeEntry)
                page.activeEntry = next;
        }
    }

    LegalPageState {
        id: pageState
        objectName: "legalPageState"
        context: AppServices.pageContext
        demo: AppServices.demo
        slug: page.slug
    }

    OpsPage {
        id: scroller
        anchors.fill: parent
        scrollable: !page.wide

        ZvPageHeader {
            id: header
            objectName: "legalPageHeader"
            width: parent.width
            title: pageState.title
            subtitle: qsTr("Document juridique · Droit belge")
            icon: ZvIcons.solid(pageState.icon)
            gradient: ZvGradients.linear(["#FF4F46E5", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
            actions: [
                Component {
                    ZvButton {
                        objectName: "legalPrint"
                        label: qsTr("Imprimer / PDF")
                        icon: ZvIcons.solid(0xf02f)
                        variant: ZvButtonVariant.Secondary
                        tooltip: qsTr("Ouvre la page publique") + " " + pageState.publicHost + " " + qsTr("pour l'imprimer ou l'enregistrer en PDF")
                        onClicked: pageState.openPublic()
                    }
                }
            ]
            bottomComponent: Component {
                Flickable {
                    width: header.innerWidth
                    height: tabs.implicitHeight
                    implicitWidth: header.innerWidth
                    implicitHeight: tabs.implicitHeight
                    contentWidth: tabs.implicitWidth
                    interactive: contentWidth > width
                    clip: true
                    ZvTabs {
                        id: tabs
                        objectName: "legalTabs"
                        size: ZvTabsSize.Sm
                        tabs: pageState.tabs.map(t => ({ label: t.title, icon: ZvIcons.solid(t.icon) }))
                        selectedIndex: pageState.tabIndex
                        onChanged: index => pageState.openTab(index)
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: 16
        }

        ZvPageLoader {
            objectName: "legalPageLoader"
            visible: pageState.loading && !pageState.hasDocument
            width: parent.width
            height: visible ? 240 : 0
        }

        Item {
            visible: !pageState.loading && !pageState.hasDocument
            width: parent.width
            height: visible ? empty.implicitHeight + 32 : 0
            ZvEmptyState {
                id: empty
                objectName: "legalPageEmpty"
                y: 32
                width: parent.width
                icon: ZvIcons.solid(0xe4f0)
                title: "Document indisponible"
                message: qsTr("Impossible de charger ce document. Vérifiez votre connexion et réessayez.")
                action: Component {
                    ZvButton {
                        label: "Réessayer"
                        icon: ZvIcons.solid(0xf2f9)
                        variant: ZvButtonVariant.Secondary
                        onClicked: pageState.load()
                    }
                }
            }
        }

        Item {
            id: area
            visible: pageState.hasDocument
            width: parent.width
            height: !visible ? 0 : (page.wide ? Math.max(200, page.height - header.height - 16 - scroller.topInset - scroller.bottomInset) : column.height)

            // The contents are made where they are shown: beside the article on a wide window, above it otherwise;
            // the acceptance card only while it asks.
            Loader {
                id: sideToc
                active: page.wide && !page.tocEntries.empty
                visible: active
                width: 270
                sourceComponent: LegalToc {
                    objectName: "legalSideToc"
                    entries: page.tocEntries
                    activeIndex: page.activeEntry
                    onChosen: index => page.goTo(index)
                }
            }

            Flickable {
                id: contentScroll
                objectName: "legalContentScroll"
                x: sideToc.visible ? 270 + 24 : 0
                width: parent.width - x
                height: parent.height
                contentHeight: column.height + 24
                interactive: page.wide
                clip: page.wide
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ZvScrollBar { visible: page.wide }
                readonly property real progress: contentHeight > height ? Math.max(0, Math.min(1, contentY / (contentHeight - height))) : 0

                Column {
                    id: column
                    width: parent.width
                    spacing: 16

                    Loader {
                        active: pageState.showCard
                        visible: active
                        width: parent.width
                        sourceComponent: LegalAcceptanceCard {
                            objectName: "legalAcceptanceCard"
                            pageState: page.state
                        }
                    }

                    Loader {
                        active: !page.wide && !page.tocEntries.empty
                        visible: active
                        width: parent.width
                        sourceComponent: LegalToc {
                            objectName: "legalMobileToc"
                            compact: true
                            entries: page.tocEntries
                            activeIndex: page.activeEntry
                            onChosen: index => page.goTo(index)
                        }
                    }

                    Rectangle {
                        objectName: "legalArticle"
                        width: parent.width
                        height: article.height + 2 * article.y
                        radius: 20
                        color: ZvTheme.surface
                        border.color: ZvTheme.border

                        Column {
                            id: article
                            x: page.mobile ? 18 : 40
                            y: page.mobile ? 20 : 32
                            width: parent.width - 2 * x
                            spacing: 0

                            Flow {
                                width: parent.width
                                spacing: 14
                                LegalMetaItem { icon: ZvIcons.regular(0xf274); text: qsTr("Date de dernière mise à jour") + " : " + pageState.updatedText }
                                LegalMetaItem { icon: ZvIcons.solid(0xf3c5); text: qsTr("Droit belge applicable") }
                                LegalMetaItem { icon: ZvIcons.regular(0xf017); text: qsTr("Lecture :") + " " + articleView.article.readingMinutes + " min" }
                                LegalMetaItem {
                                    objectName: "legalLocalCopy"
                                    visible: !pageState.fromServer
                                    icon: ZvIcons.solid(0xf0ed)
                                    text: qsTr("Copie locale")
                                }
                            }
                            Item {
                                width: parent.width
                                height: 37
                                Rectangle {
                                    width: parent.width
                                    height: 1
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: ZvTheme.divider
                                }
                            }
                            LegalArticleView {
                                id: articleView
                                objectName: "legalPageDocument"
                                width: parent.width
                                html: pageState.content
                                linksEnabled: true
                                onLinkActivated: href => pageState.openLink(href)
                            }
                        }
                    }

                    Rectangle {
                        objectName: "legalContact"
                        width: parent.width
                        height: contactRow.height + 40
                        radius: 20
                        color: ZvTheme.surface
                        border.color: ZvTheme.border

                        Flow {
                            id: contactRow
                            x: 20
                            y: 20
                            width: parent.width - 40
                            spacing: 16
                            Rectangle {
                                width: 40
                                height: 40
                                radius: 20
                                color: ZvTheme.accentSoft
                                ZvIcon {
                                    anchors.centerIn: parent
                                    icon: ZvIcons.regular(0xf059)
                                    size: 18
                                    color: ZvTheme.accent
                                }
                            }
                            Column {
                                width: Math.min(520, contactRow.width - 56)
                                spacing: 2
                                ZvLabel {
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                    text: qsTr("Une question sur ce document ?")
                                    textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold)
                                }
                                ZvLabel {
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                    text: qsTr("Notre équipe support est disponible pour vous répondre.")
                                    textStyle: ZvText.xs(ZvTheme.textMuted)
                                }
                            }
                            ZvButton {
                                objectName: "legalContactButton"
                                label: qsTr("Nous contacter")
                                size: ZvButtonSize.Sm
                                onClicked: pageState.contact()
                            }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "legalProgress"
                visible: page.wide
                x: contentScroll.x
                height: 3
                radius: 1.5
                width: contentScroll.width * contentScroll.progress
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#FF7C3AED" }
                    GradientStop { position: 1; color: "#FF06B6D4" }
                }
            }
        }
    }
}
