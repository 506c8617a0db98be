# Figure cards: gradient cards, key-figure cards and the figure band with their placeholders, the
# counting display figures and bars, the filter button; avatars; bank cards, their grid, logo tile
# and circle.
orvantis_module_files(ui components/cards
  QML
    components/cards/ZvAvatar.qml
    components/cards/ZvBankCard.qml
    components/cards/ZvBankCardsGrid.qml
    components/cards/ZvBankCircle.qml
    components/cards/ZvBankLogo.qml
    components/cards/ZvCountedFigure.qml
    components/cards/ZvFilterButton.qml
    components/cards/ZvGradientCard.qml
    components/cards/ZvKpiCard.qml
    components/cards/ZvKpiSkeleton.qml
    components/cards/ZvStatBar.qml
    components/cards/ZvStatBlock.qml
    components/cards/ZvStatBlockSkeleton.qml
    components/cards/ZvStatCardMotion.qml
    components/cards/ZvStatCell.qml
    components/cards/ZvStatColumn.qml
    components/cards/ZvStatColumnView.qml
    components/cards/ZvStatRow.qml
    components/cards/ZvStatValue.qml
  SOURCES
    components/cards/zv_avatar.cpp components/cards/zv_avatar.h
    components/cards/zv_shared_image_network.cpp components/cards/zv_shared_image_network.h
    components/cards/zv_bank_card.cpp components/cards/zv_bank_card.h
    components/cards/zv_stat_number.cpp components/cards/zv_stat_number.h
)
