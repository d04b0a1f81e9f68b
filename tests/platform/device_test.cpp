/*
 * Checks the services around the game on a simulated device: which addresses are opened, how
 * locale names are read, how plugins are looked up and when the reminder plan reaches its file.
 */
#include "support/device.hpp"

#include "platform/device/analytics.hpp"
#include "platform/device/reminder_file.hpp"

namespace zarvelo {
namespace {

TEST(DeviceServices, OnlyWebAndStorePagesAreOpened) {
    TestDevice device;
    // The scheme may be in capitals, and signs such as & and $ must arrive unchanged.
    const std::vector<std::string> pages{"https://example.com/?a=1&b=$(x)", "HTTP://example.com",
                                         "market://details?id=a.b", "amzn://apps/android?p=a.b"};
    for (const auto& page : pages) EXPECT_TRUE(device.platform.system.open_url(page)) << page;
    for (const char* other : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help",
                              "/bin/sh", "tel:123", " https://a", "https://a\nb", "x-https://a"}) {
        EXPECT_FALSE(device.platform.system.open_url(other)) << other;
    }
    EXPECT_EQ(device.urls, pages);
}

TEST(DeviceServices, ALocaleIsReadFromItsUsualSpellings) {
    const auto parts = [](const char* name) {
        const Locale locale = Locale::named(name);
        return locale.language.value_or("?") + ' ' + locale.identifier.value_or("?") + ' ' +
               locale.country.value_or("?");
    };
    // The encoding and the modifier are dropped, and below a hyphen becomes an underscore.
    EXPECT_EQ(parts("de_AT.UTF-8@euro"), "de de_AT AT");
    EXPECT_EQ(parts("pt-BR"), "pt pt_BR BR");
    EXPECT_EQ(parts("fr"), "fr fr ?");
    EXPECT_EQ(parts(""), "? ? ?");
}

TEST(DeviceServices, APluginIsFoundOnlyByItsOwnNameAndInterface) {
    // Qualified because testing::Test has a private member called Setup, which the plain name
    // would find inside a test.
    zarvelo::Setup setup;
    setup.plugins.add<int>(WebAnalytics::name, std::make_shared<int>(7));
    const TestDevice device(setup);
    const Plugins& plugins = device.platform.plugins;
    EXPECT_THAT(plugins.find<int>(WebAnalytics::name), testing::Pointee(7));
    // The name matches but the type is int, so no plugin is returned.
    EXPECT_EQ(plugins.find<WebAnalytics>(), nullptr);
    EXPECT_EQ(plugins.find<AppAnalytics>(), nullptr);
}

TEST(DeviceServices, TheShippedReminderPluginKeepsItsLatestPlanEvenAtExit) {
    const TemporaryDirectory documents;
    const Files files("", documents.path());
    {
        TestDevice device({.documents = documents.path()});
        ReminderPlugin& plugin = *device.platform.plugins.find<ReminderPlugin>();
        plugin.schedule_notification({"Hurry! 🚨", 24h});
        device.frame();
        // The due time is in whole seconds: 1800000000 on the device's clock plus 24 * 3600 =
        // 86400.
        EXPECT_EQ(files.read(ReminderFile::file_name), R"([{"due":1800086400,"text":"Hurry! 🚨"}])");
        plugin.cancel_all();
        // No frame follows, so this plan is written as the device is destroyed at the end of the
        // block.
        plugin.schedule_notification({"Play!", 20s});
    }
    EXPECT_EQ(files.read(ReminderFile::file_name), R"([{"due":1800000020,"text":"Play!"}])");
}

}  // namespace
}  // namespace zarvelo
