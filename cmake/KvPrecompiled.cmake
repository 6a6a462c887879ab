# Qt headers are large; precompiling the handful every engine source includes keeps a two-core
# build short.
function(kv_precompile_qt target)
  target_precompile_headers(${target} PRIVATE
    <QString> <QStringList> <QVariant> <QVariantList> <QList> <QHash> <QDateTime> <QFile> <QDir>
    <cstdint> <functional> <memory> <vector>)
endfunction()
