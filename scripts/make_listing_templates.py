#!/usr/bin/env python3
"""Writes the two client listing templates, assets/listing/165-excel-lc.xlsx (national) and
165-excel-ico.xlsx (intra-community), as a spreadsheet program would save them: shared strings,
styles, a merged title, column widths, a print area and a control formula.

The declarant block fills E6 to E12, the year E15, the totals E21 and E23 to E25; the customers
start at row 29 under the column headings of row 28 and take columns A to E. Run it from the
repository root after changing the layout and commit the two files it writes.
"""
import os
import sys
import zipfile
from xml.sax.saxutils import escape

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_RELS = "http://schemas.openxmlformats.org/package/2006/relationships"
DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'

# Cell formats: 0 normal, 1 title, 2 label, 3 entry, 4 amount entry, 5 column heading, 6 section, 7 whole entry
STYLES = DECL + (
    f'<styleSheet xmlns="{MAIN}">'
    '<numFmts count="1"><numFmt numFmtId="164" formatCode="#,##0.00"/></numFmts>'
    '<fonts count="4"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font>'
    '<font><b/><sz val="14"/><color rgb="FF1F2937"/><name val="Calibri"/><family val="2"/></font>'
    '<font><b/><sz val="11"/><name val="Calibri"/><family val="2"/></font>'
    '<font><b/><sz val="11"/><color rgb="FFFFFFFF"/><name val="Calibri"/><family val="2"/></font></fonts>'
    '<fills count="4"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>'
    '<fill><patternFill patternType="solid"><fgColor rgb="FFF3F4F6"/><bgColor indexed="64"/></patternFill></fill>'
    '<fill><patternFill patternType="solid"><fgColor rgb="FF10B981"/><bgColor indexed="64"/></patternFill></fill></fills>'
    '<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border>'
    '<border><left style="thin"><color rgb="FFD1D5DB"/></left><right style="thin"><color rgb="FFD1D5DB"/></right>'
    '<top style="thin"><color rgb="FFD1D5DB"/></top><bottom style="thin"><color rgb="FFD1D5DB"/></bottom><diagonal/></border></borders>'
    '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
    '<cellXfs count="8">'
    '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
    '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>'
    '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
    '<xf numFmtId="49" fontId="0" fillId="2" borderId="1" xfId="0" applyNumberFormat="1" applyFill="1" applyBorder="1"/>'
    '<xf numFmtId="164" fontId="0" fillId="2" borderId="1" xfId="0" applyNumberFormat="1" applyFill="1" applyBorder="1"/>'
    '<xf numFmtId="0" fontId="3" fillId="3" borderId="1" xfId="0" applyFont="1" applyFill="1" applyBorder="1" applyAlignment="1">'
    '<alignment horizontal="center" vertical="center" wrapText="1"/></xf>'
    '<xf numFmtId="0" fontId="2" fillId="0" borderId="0" xfId="0" applyFont="1"/>'
    '<xf numFmtId="1" fontId="0" fillId="2" borderId="1" xfId="0" applyNumberFormat="1" applyFill="1" applyBorder="1"/>'
    '</cellXfs><cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>'
    '<dxfs count="0"/><tableStyles count="0" defaultTableStyle="TableStyleMedium2" defaultPivotStyle="PivotStyleLight16"/></styleSheet>'
)

COMMON_HEADER = [
    (1, "A", "title", 1),
    (4, "A", "Déclarant", 6),
    (6, "A", "Numéro de TVA", 2),
    (7, "A", "Dénomination", 2),
    (8, "A", "Rue et numéro", 2),
    (9, "A", "Code postal", 2),
    (10, "A", "Commune", 2),
    (11, "A", "Adresse e-mail", 2),
    (12, "A", "Téléphone", 2),
    (14, "A", "Période", 6),
    (15, "A", "Année civile", 2),
    (17, "A", "Récapitulatif", 6),
    (20, "F", "Contrôle", 6),
    (21, "A", "Chiffre d'affaires total (HTVA)", 2),
    (23, "A", "Nombre de clients", 2),
    (25, "A", "Montant total déclaré", 2),
    (27, "A", "Clients", 6),
]

# Entry cells of column E and their format.
ENTRIES = {6: 3, 7: 3, 8: 3, 9: 3, 10: 3, 11: 3, 12: 3, 15: 7, 21: 4, 23: 7, 24: 4, 25: 4}

KINDS = {
    "lc": {
        "title": "Liste annuelle des clients assujettis à la TVA",
        "vat_label": "Montant total de la TVA",
        "headings": ["Code client", "Pays", "Numéro de TVA", "Chiffre d'affaires (HTVA)", "Montant de la TVA"],
        "control": "SUM(D29:D10000)",
        "sheet": "Listing national",
    },
    "ico": {
        "title": "Relevé intracommunautaire des clients",
        "vat_label": "TVA (autoliquidation)",
        "headings": ["Pays", "Numéro de TVA", "Livraisons de biens (HTVA)", "Opérations triangulaires", "Prestations de services"],
        "control": "SUM(C29:C10000)",
        "sheet": "Listing intracom",
    },
}


def build(kind):
    layout = KINDS[kind]
    strings = []

    def sst(text):
        if text not in strings:
            strings.append(text)
        return strings.index(text)

    cells = {}  # row -> list of (column, xml)
    for row, col, text, style in COMMON_HEADER + [(24, "A", layout["vat_label"], 2)]:
        label = layout["title"] if text == "title" else text
        cells.setdefault(row, []).append((col, f'<c r="{col}{row}" s="{style}" t="s"><v>{sst(label)}</v></c>'))
    for row, style in ENTRIES.items():
        cells.setdefault(row, []).append(("E", f'<c r="E{row}" s="{style}"/>'))
    for k, heading in enumerate(layout["headings"]):
        col = "ABCDE"[k]
        cells.setdefault(28, []).append((col, f'<c r="{col}28" s="5" t="s"><v>{sst(heading)}</v></c>'))
    cells.setdefault(21, []).append(("F", f'<c r="F21" s="4"><f>{layout["control"]}</f></c>'))

    rows = []
    for row in sorted(cells):
        body = "".join(xml for _, xml in sorted(cells[row], key=lambda c: c[0]))
        height = ' ht="30" customHeight="1"' if row == 28 else ""
        rows.append(f'<row r="{row}" spans="1:6"{height}>{body}</row>')
    # The first customer row is there, empty, as a spreadsheet program keeps a formatted row.
    rows.append('<row r="29" spans="1:6"/>')

    sheet = DECL + (
        f'<worksheet xmlns="{MAIN}" xmlns:r="{RELS}">'
        '<dimension ref="A1:F29"/>'
        '<sheetViews><sheetView tabSelected="1" workbookViewId="0"><selection activeCell="E6" sqref="E6"/></sheetView></sheetViews>'
        '<sheetFormatPr defaultRowHeight="15"/>'
        '<cols><col min="1" max="1" width="34" customWidth="1"/><col min="2" max="3" width="20" customWidth="1"/>'
        '<col min="4" max="5" width="24" customWidth="1"/><col min="6" max="6" width="16" customWidth="1"/></cols>'
        '<sheetData>' + "".join(rows) + '</sheetData>'
        '<mergeCells count="1"><mergeCell ref="A1:E1"/></mergeCells>'
        '<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>'
        '<pageSetup paperSize="9" orientation="portrait"/>'
        '</worksheet>'
    )
    shared = DECL + f'<sst xmlns="{MAIN}" count="{len(strings)}" uniqueCount="{len(strings)}">' + "".join(
        f"<si><t>{escape(s)}</t></si>" for s in strings) + "</sst>"
    workbook = DECL + (
        f'<workbook xmlns="{MAIN}" xmlns:r="{RELS}">'
        '<workbookPr defaultThemeVersion="164011"/>'
        '<bookViews><workbookView xWindow="0" yWindow="0" windowWidth="28800" windowHeight="12300"/></bookViews>'
        f'<sheets><sheet name="{escape(layout["sheet"])}" sheetId="1" r:id="rId1"/></sheets>'
        f'<definedNames><definedName name="_xlnm.Print_Area" localSheetId="0">\'{escape(layout["sheet"])}\'!$A$1:$E$200</definedName></definedNames>'
        '<calcPr calcId="191029"/>'
        '</workbook>'
    )
    workbook_rels = DECL + (
        f'<Relationships xmlns="{PKG_RELS}">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
        '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
        '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>'
        '</Relationships>'
    )
    root_rels = DECL + (
        f'<Relationships xmlns="{PKG_RELS}">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
        '</Relationships>'
    )
    content_types = DECL + (
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
        '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
        '</Types>'
    )
    return [
        ("[Content_Types].xml", content_types),
        ("_rels/.rels", root_rels),
        ("xl/workbook.xml", workbook),
        ("xl/_rels/workbook.xml.rels", workbook_rels),
        ("xl/worksheets/sheet1.xml", sheet),
        ("xl/styles.xml", STYLES),
        ("xl/sharedStrings.xml", shared),
    ]


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join("assets", "listing")
    os.makedirs(out_dir, exist_ok=True)
    for kind in KINDS:
        path = os.path.join(out_dir, f"165-excel-{kind}.xlsx")
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
            for name, text in build(kind):
                # A fixed date: the same layout gives the same bytes.
                info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
                info.compress_type = zipfile.ZIP_DEFLATED
                archive.writestr(info, text.encode("utf-8"))
        print(path)


if __name__ == "__main__":
    main()
