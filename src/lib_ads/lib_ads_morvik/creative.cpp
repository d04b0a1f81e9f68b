#include "lib_ads/lib_ads_morvik/creative.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/downloads.hpp"
#include "core/utils/files.hpp"
#include "lib_ads/lib_ads_morvik/creative_view.hpp"

namespace zarvelo::house_ads {
namespace {

std::optional<std::string> template_path(const CreativeData& data) {
    return cache::path_of(data.template_name.value_or(""));
}

/// A picture is never fetched twice, so nothing less than a whole one may be kept.
bool is_picture(const Reply& reply) {
    return reply.content_type() == "image/png" && downloads::is_picture(reply.body);
}

/// Why a picture that was answered was not kept.
std::string refusal(const Reply& reply) {
    // "Not Modified" is of no use for a file that is not there.
    if (reply.status != 200) return fmt::format("asset status: {}", reply.status);
    if (reply.content_type() != "image/png") {
        return "asset content_type error: " + reply.content_type();
    }
    const bool too_large =
        downloads::picture_fault(reply.body) == downloads::PictureFault::too_large;
    return too_large ? "asset is too large" : "asset is not a whole PNG";
}

}  // namespace

Creative::Creative(Core& core, const DebugPrinter& print, const AdServer& server,
                   std::optional<std::string> app_id)
    : core_(core), print_(print), server_(server), app_id_(std::move(app_id)) {}

bool Creative::load_creative(const Hook& hook) {
    if (!app_id_) {
        fail({"Error: missing app_id"});
        return false;
    }
    is_ready_ = false;
    serving_ = {};
    download_request_ =
        core_.platform.network.get(*this, request_url_ + hook.url_params.value_or(""),
                                   [this](const Reply& reply) { on_creative(reply); });
    return true;
}

void Creative::on_creative(const Reply& reply) {
    if (!answered(reply, "creative")) return;
    const Json answer = json::parse(reply.body).value_or(Json());
    if (!succeeded(answer)) return fail({"Creative request failed", json::as_text(answer, "info")});

    const Json* record = json::object(answer, "assets");
    creative_data_ = record ? read_creative(*record) : CreativeData{};
    serving_ = {json::as_name(answer, "request_id"), creative_data_.sku};
    load_template();
}

void Creative::load_template() {
    const auto path = template_path(creative_data_);
    if (!path) return fail({"Error: template failed"});
    if (cache::has_template(core_, *path, creative_data_.tpl_version)) return load_pictures();
    download_request_ =
        core_.platform.network.get(*this, request_url_ + "&tpl=" + *creative_data_.template_name,
                                   [this, path](const Reply& reply) { on_template(reply, *path); });
}

void Creative::on_template(const Reply& reply, const std::string& path) {
    if (!answered(reply, "template")) return;
    const Json answer = json::parse(reply.body).value_or(Json());
    const Json* record = json::object(answer, "template");
    if (!succeeded(answer) || !record || !utils::saveTable(core_, *record, path)) {
        return fail({"Error: layout template failed", json::as_text(answer, "info")});
    }
    load_pictures();
}

void Creative::load_pictures() {
    const auto reject = [this](const std::string& value) {
        fail({"Error: bad asset data" + value});
    };
    if (!creative_data_.assets) return fail({"Error: missing assets data"});
    if (creative_data_.bad_asset) return reject(*creative_data_.bad_asset);

    download_queue_.clear();
    for (const auto& [key, url] : *creative_data_.assets) {
        const auto picture = cache::picture_at(url, server_.image_suffix);
        if (!picture) return reject(url);
        if (!downloads::has_picture(core_, picture->filename)) download_queue_.push_back(*picture);
    }
    download_next();
}

void Creative::download_next() {
    if (download_queue_.empty()) {
        is_ready_ = true;
        return notify(Status::loaded, serving_);
    }
    const cache::Download next = std::move(download_queue_.front());
    download_queue_.pop_front();
    download_request_ = core_.platform.network.download(
        *this, server_.scheme + next.url, next.filename,
        [this](const Reply& reply) { on_picture(reply); }, is_picture);
}

void Creative::on_picture(const Reply& reply) {
    if (!answered(reply, "asset")) return;
    if (reply.saved) return download_next();
    fail({.info = refusal(reply), .url = reply.url});
}

bool Creative::answered(const Reply& reply, std::string_view what) {
    if (reply.error) {
        fail({reply.error});
    } else if (!reply.ok()) {
        fail({.info = fmt::format("{} status: {}", what, reply.status), .url = reply.url});
    }
    return reply.ok();
}

void Creative::show_creative() {
    if (!std::exchange(is_ready_, false)) return display_error("Creative not ready");
    if (view_) view_->destroy();

    const CreativeData data = std::exchange(creative_data_, {});
    const auto path = template_path(data);
    if (!path || !utils::fileExists(core_, *path)) return display_error("Creative data error");

    const auto layout = read_template(utils::loadTable(core_, *path).value_or(Json()));
    CreativeView* view =
        layout ? new_creative_view(core_, server_.view_size, data, *layout) : nullptr;
    if (!view) return display_error("Creative creation error");
    open(*view);
}

void Creative::open(CreativeView& view) {
    view_ = view;
    key_block_ = core_.KEY_EVENT_BLOCKED.hold(view);
    // The click belongs to this serving, even if the next has been loaded behind the view by then.
    view.on_close = [this, serving = serving_](bool clicked) {
        key_block_.cancel();
        if (clicked) notify(Status::clicked, serving);
        notify(Status::closed, serving);
    };
    notify(Status::displayed, serving_);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives the call
void Creative::notify(Status status, Serving serving, MorvikAdsEvent::Extras extras) {
    core_.platform.events.dispatch(MorvikAdsEvent{status, serving.request_id, std::move(extras)});
    notify_ad_server(status, serving);
}

void Creative::notify_ad_server(Status status, const Serving& serving) {
    const auto query = server_.ping_query(status, serving);
    if (!query) return;
    core_.platform.network.get(*this, request_url_ + *query, [this, status](const Reply& reply) {
        print_("{} ping: {}", name_of(status), outcome_of(reply));
    });
}

}  // namespace zarvelo::house_ads
