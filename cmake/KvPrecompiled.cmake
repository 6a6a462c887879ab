# Qt headers are large; precompiling the ones most sources include keeps a two-core build short.
# Parsing them costs more than compiling most of our sources, tests above all (gtest, gmock and
# the widget headers take about two thirds of a test source's compile time).
set(kv_precompiled_core
  <QString> <QStringList> <QVariant> <QVariantList> <QList> <QHash> <QDateTime> <QFile> <QDir>
  <cstdint> <functional> <memory> <vector>)
set(kv_precompiled_widgets
  <QApplication> <QWidget> <QLabel> <QPushButton> <QLineEdit> <QComboBox> <QCheckBox>
  <QRadioButton> <QListWidget> <QTreeWidget> <QTabWidget> <QTextEdit> <QTimer> <QMouseEvent>
  <QKeyEvent> <QPixmap>)

function(kv_precompile_qt target)
  target_precompile_headers(${target} PRIVATE ${kv_precompiled_core})
endfunction()

function(kv_precompile_qt_widgets target)
  target_precompile_headers(${target} PRIVATE ${kv_precompiled_core} ${kv_precompiled_widgets})
endfunction()
