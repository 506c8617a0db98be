import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// The reference of the public API: authentication, scope, endpoints, paging, errors and limits. Fixed text; the
// examples show the sample key (a masked form) or the placeholder, never a secret.
Column {
    id: root

    property string sampleKey
    property bool mobile: false
    property ApiKeysPageState pageState
    readonly property string shownKey: ApiDocTexts.shownKey(sampleKey)
    readonly property bool placeholder: shownKey === ApiDocTexts.placeholderKey

    spacing: 12

    component Paragraph: ZvLabel {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        textStyle: ZvText.sm(ZvTheme.textSecondary)
    }
    component InfoTile: Rectangle {
        property string label
        property string value
        implicitHeight: tileColumn.implicitHeight + 20
        radius: 8
        color: ZvTheme.surfaceAlt
        Column {
            id: tileColumn
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 4
            ZvLabel { text: parent.parent.label.toUpperCase(); textStyle: ZvText.xxs(ZvTheme.textMuted, 600) }
            TextEdit { width: parent.width; text: parent.parent.value; readOnly: true; selectByMouse: true; wrapMode: TextEdit.WrapAnywhere; font.family: "monospace"; font.pixelSize: 11; color: ZvTheme.textPrimary }
        }
    }
    component TileGrid: Grid {
        property int wideColumns: 3
        property real gap: 8
        width: parent ? parent.width : 0
        columns: root.mobile ? 1 : wideColumns
        spacing: gap
        readonly property real cell: (width - gap * (columns - 1)) / columns
    }

    Row {
        spacing: 8
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF518); size: 16; color: "#6366F1" }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Documentation API"); textStyle: ZvText.base(ZvTheme.textPrimary, 700) }
    }

    ApiDocSection {
        width: parent.width
        title: qsTr("Authentification")
        subtitle: qsTr("Header Authorization et exemples curl")
        icon: ZvIcons.solid(0xF023)
        accent: "#6366F1"
        openAtStart: true
        body: Component {
            Column {
                spacing: 12
                Flow {
                    width: parent.width
                    spacing: 6
                    ZvLabel { text: qsTr("Ajoutez votre clé API dans le header"); textStyle: ZvText.sm(ZvTheme.textSecondary) }
                    ApiCode { text: ApiDocTexts.authHeader }
                    ZvLabel { text: qsTr("de chaque requête HTTP."); textStyle: ZvText.sm(ZvTheme.textSecondary) }
                }
                ApiCodeBlock {
                    width: parent.width
                    pageState: root.pageState
                    title: qsTr("Exemple") + " · GET"
                    codeColor: "#6EE7B7"
                    code: "curl -H \"Authorization: Bearer " + root.shownKey + "\" \\\n     " + ApiDocTexts.baseUrl + "/customers"
                }
                ApiCodeBlock {
                    width: parent.width
                    pageState: root.pageState
                    title: qsTr("Exemple") + " · POST"
                    codeColor: "#93C5FD"
                    code: "curl -X POST \\\n   -H \"Authorization: Bearer " + root.shownKey + "\" \\\n   -H \"Content-Type: application/json\" \\\n   -d '{\"name\":\"Nouveau produit\",\"price\":29.99}' \\\n   " + ApiDocTexts.baseUrl + "/products"
                }
                Row {
                    width: parent.width
                    spacing: 6
                    ZvIcon { icon: ZvIcons.regular(0xF0EB); size: 12; color: ZvTheme.textMuted }
                    ZvLabel {
                        width: parent.width - 18
                        wrapMode: Text.WordWrap
                        text: (root.placeholder ? qsTr("Remplacez {key} par la clé complète affichée lors de sa création.")
                                                : qsTr("{key} est la forme masquée de votre clé : remplacez-la par la clé complète affichée lors de sa création.")).replace("{key}", root.shownKey)
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
            }
        }
    }

    ApiDocSection {
        width: parent.width
        title: qsTr("Portée et permissions")
        subtitle: qsTr("Un shop par clé, méthodes autorisées par ressource")
        icon: ZvIcons.solid(0xF3ED)
        accent: "#F59E0B"
        body: Component {
            Column {
                spacing: 12
                Paragraph { text: qsTr("L'API Orvantis vous permet d'accéder et de gérer les données de votre shop. Seules les données du shop associé à la clé API sont accessibles.") }
                ZvBanner {
                    width: parent.width
                    variant: ZvBannerVariant.Warning
                    icon: ZvIcons.solid(0xF3ED)
                    title: qsTr("Portée des données")
                    message: qsTr("Chaque clé API est liée à un shop. Seules les données de ce shop sont accessibles. Il n'est pas possible d'accéder aux données d'un autre shop.")
                }
                ZvLabel { text: qsTr("Méthodes HTTP").toUpperCase(); textStyle: ZvText.xxs(ZvTheme.textMuted, 600) }
                TileGrid {
                    wideColumns: 4
                    Repeater {
                        model: ["GET", "POST", "PUT", "DELETE"]
                        Rectangle {
                            required property string modelData
                            readonly property var colors: ApiKeyLooks.methodColors(modelData, ZvTheme.isDark, ZvTheme.textMuted)
                            width: parent.cell
                            implicitHeight: tileText.implicitHeight + 44
                            radius: 8
                            color: colors.background
                            border.width: 1
                            border.color: Qt.rgba(colors.text.r, colors.text.g, colors.text.b, 0.18)
                            ApiMethodPill { x: 10; y: 10; method: parent.modelData; textSize: 10 }
                            ZvLabel {
                                id: tileText
                                x: 10
                                y: 32
                                width: parent.width - 20
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                text: (ApiKeyLooks.language, ApiKeyLooks.methodLabel(parent.modelData))
                                textStyle: ZvText.xs(parent.colors.text, 500)
                            }
                        }
                    }
                }
                Paragraph { text: qsTr("Chaque clé autorise, par ressource, les méthodes cochées lors de sa création. Une clé désactivée est refusée immédiatement, sans être supprimée.") }
            }
        }
    }

    ApiDocSection {
        width: parent.width
        title: qsTr("Endpoints disponibles")
        subtitle: qsTr("Clients, fournisseurs, documents, produits")
        icon: ZvIcons.solid(0xF4D7)
        accent: "#10B981"
        body: Component {
            Column {
                spacing: 12
                Repeater {
                    model: [
                        { title: qsTr("Général"), icon: ZvIcons.solid(0xF05A), color: "#6B7280", badge: qsTr("Toute clé valide"), rows: [
                            ["GET", "/api/v1/me", qsTr("Utilisateur et shop de la clé")], ["GET", "/api/v1/document-types", qsTr("Types de documents (slugs)")]] },
                        { title: qsTr("Clients"), icon: ZvIcons.regular(0xF007), color: "#22C55E", badge: "", rows: [
                            ["GET", "/api/v1/customers", qsTr("Récupérer des données") + " (" + qsTr("liste paginée") + ")"], ["GET", "/api/v1/customers/{id}", qsTr("Récupérer des données") + " (" + qsTr("détail") + ")"],
                            ["POST", "/api/v1/customers", qsTr("Créer une ressource")], ["PUT", "/api/v1/customers/{id}", qsTr("Mettre à jour une ressource")]] },
                        { title: qsTr("Fournisseurs"), icon: ZvIcons.solid(0xF0D1), color: "#F97316", badge: "", rows: [
                            ["GET", "/api/v1/suppliers", qsTr("Récupérer des données") + " (" + qsTr("liste paginée") + ")"], ["GET", "/api/v1/suppliers/{id}", qsTr("Récupérer des données") + " (" + qsTr("détail") + ")"],
                            ["POST", "/api/v1/suppliers", qsTr("Créer une ressource")], ["PUT", "/api/v1/suppliers/{id}", qsTr("Mettre à jour une ressource")]] },
                        { title: qsTr("Documents"), icon: ZvIcons.regular(0xF15C), color: "#A855F7", badge: qsTr("Suppression non autorisée"), rows: [
                            ["GET", "/api/v1/documents/{slug}", qsTr("Liste · ex: invoices, quotes, orders")], ["GET", "/api/v1/documents/{slug}/{id}", qsTr("Détail + lignes + transactions")],
                            ["POST", "/api/v1/documents/{slug}", qsTr("Créer (numérotation auto)")], ["PUT", "/api/v1/documents/{slug}/{id}", qsTr("Mettre à jour une ressource")]] },
                        { title: qsTr("Produits"), icon: ZvIcons.solid(0xF290), color: "#3B82F6", badge: "", rows: [
                            ["GET", "/api/v1/products", qsTr("Récupérer des données") + " (" + qsTr("liste paginée") + ")"], ["GET", "/api/v1/products/{id}", qsTr("Récupérer des données") + " (" + qsTr("détail") + ")"],
                            ["POST", "/api/v1/products", qsTr("Créer une ressource")], ["PUT", "/api/v1/products/{id}", qsTr("Mettre à jour une ressource")]] }
                    ]
                    Rectangle {
                        id: group
                        required property var modelData
                        width: parent.width
                        implicitHeight: groupColumn.implicitHeight
                        radius: 8
                        clip: true
                        color: "transparent"
                        border.width: 1
                        border.color: ZvTheme.border
                        Column {
                            id: groupColumn
                            width: parent.width
                            Rectangle {
                                width: parent.width
                                height: 38
                                color: ZvTheme.surfaceAlt
                                Row {
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 8
                                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: group.modelData.icon; size: 13; color: group.modelData.color }
                                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: group.modelData.title; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                                    ZvBadge { visible: group.modelData.badge.length > 0; anchors.verticalCenter: parent.verticalCenter; text: group.modelData.badge; variant: ZvBadgeVariant.Warning; size: ZvBadgeSize.Sm }
                                }
                            }
                            Repeater {
                                model: group.modelData.rows
                                Column {
                                    required property var modelData
                                    width: groupColumn.width
                                    Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                                    Row {
                                        x: 12
                                        width: parent.width - 24
                                        height: 34
                                        spacing: 10
                                        ApiMethodPill { anchors.verticalCenter: parent.verticalCenter; method: modelData[0]; textSize: 9; fixedWidth: 48 }
                                        TextEdit {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: root.mobile ? parent.width - 58 : (parent.width - 58 - 10) * 3 / 5
                                            text: modelData[1]
                                            readOnly: true
                                            selectByMouse: true
                                            font.family: "monospace"
                                            font.pixelSize: 11
                                            color: ZvTheme.textPrimary
                                            clip: true
                                        }
                                        ZvLabel {
                                            visible: !root.mobile
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: (parent.width - 58 - 10) * 2 / 5
                                            horizontalAlignment: Text.AlignRight
                                            elide: Text.ElideRight
                                            text: modelData[2]
                                            textStyle: ZvText.xs(ZvTheme.textMuted)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ApiDocSection {
        width: parent.width
        title: qsTr("Pagination et réponses")
        subtitle: qsTr("JSON, 25 résultats par page")
        icon: ZvIcons.solid(0xF5FD)
        accent: "#3B82F6"
        body: Component {
            Column {
                spacing: 12
                Flow {
                    width: parent.width
                    spacing: 6
                    ZvLabel { text: qsTr("Les résultats sont paginés (25 par page). Utilisez"); textStyle: ZvText.sm(ZvTheme.textSecondary) }
                    ApiCode { text: "?" + "page=2" }
                    ZvLabel { text: qsTr("pour naviguer."); textStyle: ZvText.sm(ZvTheme.textSecondary) }
                }
                TileGrid {
                    wideColumns: 3
                    InfoTile { width: parent.cell; label: qsTr("URL de base"); value: ApiDocTexts.baseUrl }
                    InfoTile { width: parent.cell; label: qsTr("Format de réponse"); value: "JSON" }
                    InfoTile { width: parent.cell; label: qsTr("Pagination"); value: qsTr("25 par page") }
                }
                Paragraph { text: qsTr("Toutes les réponses sont en JSON. Les erreurs retournent un code HTTP approprié avec un message d'erreur.") }
                ApiCodeBlock {
                    width: parent.width
                    pageState: root.pageState
                    title: ["GET", "/api/v1/customers"].join(" ")
                    codeColor: "#E5E7EB"
                    code: "{\n  \"current_page\": 1,\n  \"data\": [ { \"id\": 42, \"name\": \"...\" } ],\n  \"per_page\": 25,\n  \"last_page\": 4,\n  \"total\": 87,\n  \"next_page_url\": \"" + ApiDocTexts.baseUrl + "/customers?page=2\"\n}"
                }
            }
        }
    }

    ApiDocSection {
        width: parent.width
        title: qsTr("Codes d'erreur")
        subtitle: "401 · 403 · 404 · 422 · 429 · 500"
        icon: ZvIcons.solid(0xF071)
        accent: "#EF4444"
        body: Component {
            Column {
                spacing: 12
                TileGrid {
                    wideColumns: 3
                    gap: 6
                    Repeater {
                        model: [
                            ["401", "Unauthorized", qsTr("Clé API manquante, invalide ou inactive")], ["403", "Forbidden", qsTr("Permissions insuffisantes pour cette action")],
                            ["404", "Not Found", qsTr("Ressource introuvable")], ["422", "Validation", qsTr("Données invalides")],
                            ["429", "Rate Limited", qsTr("Trop de requêtes")], ["500", "Server Error", qsTr("Erreur serveur")]
                        ]
                        Rectangle {
                            required property var modelData
                            width: parent.cell
                            implicitHeight: errorColumn.implicitHeight + 16
                            radius: 8
                            color: ZvTheme.surfaceAlt
                            Column {
                                id: errorColumn
                                x: 8
                                y: 8
                                width: parent.width - 16
                                spacing: 2
                                Text { text: modelData[0]; font.family: "monospace"; font.bold: true; font.pixelSize: 13; color: "#EF4444" }
                                ZvLabel { text: modelData[1]; textStyle: ZvText.xs(ZvTheme.textPrimary, 600) }
                                ZvLabel { width: parent.width; text: modelData[2]; wrapMode: Text.WordWrap; maximumLineCount: 2; textStyle: ZvText.xxs(ZvTheme.textMuted) }
                            }
                        }
                    }
                }
                ApiCodeBlock {
                    width: parent.width
                    pageState: root.pageState
                    title: "401"
                    codeColor: "#FCA5A5"
                    code: "{ \"error\": \"Invalid or inactive API key\", \"code\": 401 }"
                }
            }
        }
    }

    ApiDocSection {
        width: parent.width
        title: qsTr("Limites")
        subtitle: qsTr("60 req/min")
        icon: ZvIcons.solid(0xF625)
        accent: "#8B5CF6"
        body: Component {
            Column {
                spacing: 12
                TileGrid {
                    wideColumns: 2
                    InfoTile { width: parent.cell; label: qsTr("Rate limit"); value: qsTr("60 req/min") }
                    InfoTile { width: parent.cell; label: qsTr("Dépassement"); value: "429 Too Many Requests" }
                }
                Paragraph { text: qsTr("Limite : 60 requêtes par minute par clé API. Au-delà, attendez la durée indiquée par l'en-tête Retry-After avant de réessayer.") }
            }
        }
    }
}
