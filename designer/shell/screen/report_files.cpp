#include "designer/shell/screen/report_files.h"

#include "core/platform/ini.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"

namespace vexo::designer {
namespace {

constexpr auto kBottleIndex = "rvm_bottle.ini";
constexpr auto kEventIndex = "rvm_event.ini";
/// A mistyped count must not hold up the run.
constexpr int kMostEntries = 10'000;

QString Numbered(const char* stem, int number)
{
    return QString("%1_%2").arg(stem).arg(number);
}

/// The texts that `read` gives for 1 to `count`, without the empty ones.
QStringList ReadList(int count, const std::function<QString(int)>& read)
{
    QStringList texts;
    for (int number = 1; number <= std::min(count, kMostEntries); ++number) {
        if (const QString text = read(number); !text.isEmpty())
            texts << text;
    }
    return texts;
}

QStringList ReadMarketFiles(const char* indexFile)
{
    CIni index(ProgramPath(indexFile));
    return ReadList(index.GetInt("Count", 0, "Supermarket"), [&](int number) {
        const QString file = index.GetString("File", {}, Numbered("Supermarket", number));
        return file.isEmpty() ? file : ProgramPath(file);
    });
}

QString ReadMarketName(const QString& file)
{
    return CIni::Read(file, "Default", "Name");
}

QStringList ReadMarkets(const char* indexFile)
{
    const QStringList files = ReadMarketFiles(indexFile);
    return ReadList(int(files.size()), [&](int number) { return ReadMarketName(files[number - 1]); });
}

std::optional<CIni> OpenMarket(const char* indexFile, const QString& market)
{
    for (const QString& file : ReadMarketFiles(indexFile)) {
        if (!market.isEmpty() && EqualsNoCase(ReadMarketName(file), market))
            return CIni(file);
    }
    return std::nullopt;
}

}  // namespace

QStringList ReadBottleMarkets()
{
    return ReadMarkets(kBottleIndex);
}

QStringList ReadZones(const QString& market)
{
    std::optional<CIni> file = OpenMarket(kBottleIndex, market);
    return ReadList(file ? file->GetInt("Zone_Count", 0, "Default") : 0,
                    [&](int number) { return file->GetString("Name", {}, Numbered("Zone", number)); });
}

std::vector<DailyCounts> ReadBottleCounts(const QString& market, const QStringList& zones)
{
    std::vector<DailyCounts> counts(zones.size());
    std::optional<CIni> file = OpenMarket(kBottleIndex, market);
    const int zoneCount = file ? std::min(file->GetInt("Zone_Count", 0, "Default"), kMostEntries) : 0;
    for (int number = 1; number <= zoneCount; ++number) {
        const QString section = Numbered("Zone", number);
        const QString name = file->GetString("Name", {}, section);
        const auto asked =
            std::ranges::find_if(zones, [&](const QString& z) { return EqualsNoCase(z, name); });
        if (name.isEmpty() || asked == zones.end())
            continue;
        const int days = std::min(file->GetInt("Data_Count", 0, section), kReportDays);
        for (int day = 0; day < days; ++day)
            counts[asked - zones.begin()][day] = file->GetInt(Numbered("Data", day + 1), 0, section);
    }
    return counts;
}

QStringList ReadEventMarkets()
{
    return ReadMarkets(kEventIndex);
}

QStringList ReadEvents(const QString& market)
{
    std::optional<CIni> file = OpenMarket(kEventIndex, market);
    return ReadList(file ? file->GetInt("Count", 0, "Default") : 0, [&](int number) {
        return file->GetString(Numbered("Event", number), {}, "Event_String");
    });
}

}  // namespace vexo::designer
