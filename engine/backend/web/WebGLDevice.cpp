#include "backend/web/WebGLDevice.h"

#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "eng/Log.h"

namespace eng {
namespace {

// Maps device pixels, counted from the bottom left, to clip space from -1 to 1. On a viewport 960
// wide, x = 240 gives 240 / 960 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 color;
uniform vec2 viewport;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_Position = vec4(position / viewport * 2.0 - 1.0, 0.0, 1.0);
    vTexCoord = texCoord;
    vColor = color;
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(picture, vTexCoord) * vColor; })";

// These values are the attribute slots: buildProgram binds the shader names to them and flush
// points the same slots at the vertex fields, so both sides must use this enum.
enum Attribute : GLuint { kPosition, kTexCoord, kColor };

// Returns 0 after logging the compiler's message, and the failed shader is deleted here, so the
// caller has nothing to clean up for it.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        logError("WebGL shader does not compile: %s", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// clang-format off
// A picture the browser decoded goes to WebGL straight from the page, then the page lets go of it.
EM_JS(void, uploadPagePicture, (unsigned texture, uint32_t picture), {
    var bitmap = Module.pellowinPictures.take(picture);
    if (!bitmap) return;
    GLctx.bindTexture(GLctx.TEXTURE_2D, GL.textures[texture]);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, bitmap);
    bitmap.close();
});
// clang-format on

GLuint uploadTexture(int width, int height, const void* rgba, uint32_t pagePicture = 0) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Pictures of any size: WebGL 1 wants clamped edges and no mipmaps for those.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (pagePicture)
        uploadPagePicture(texture, pagePicture);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return texture;
}

}  // namespace

WebGLDevice::WebGLDevice(const std::string& canvas, bool keptBuffer) : canvas_(canvas) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    // Without a depth buffer, later triangles simply cover earlier ones, so batching must keep the
    // order of the draw calls.
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    attributes.preserveDrawingBuffer = keptBuffer;
    context_ = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
    if (context_ <= 0) {
        logError("no WebGL on %s (error %d)", canvas_.c_str(), context_);
        return;
    }
    makeCurrent();
    if (!buildProgram()) return;
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = uploadTexture(1, 1, white);
    glGenBuffers(1, &buffer_);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that translucent drawing does not lower the alpha beneath
    // it: a source of 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, while GL_SRC_ALPHA there would give
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

WebGLDevice::~WebGLDevice() {
    if (context_ <= 0) return;
    makeCurrent();
    // Names that were never created are still 0 and are skipped below, so this also cleans up
    // after a constructor that stopped at the program. The GL objects go before the context that
    // owns them.
    for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture);
    if (white_) glDeleteTextures(1, &white_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (program_) glDeleteProgram(program_);
    emscripten_webgl_destroy_context(context_);
}

void WebGLDevice::makeCurrent() const { emscripten_webgl_make_context_current(context_); }

bool WebGLDevice::buildProgram() {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment) return false;
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute locations take effect at linking, so these calls have to come before
    // glLinkProgram.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexCoord, "texCoord");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        logError("WebGL program does not link");
        glDeleteProgram(program);
        return false;
    }
    // Set only after a successful link, because isOpen takes a nonzero program_ as the sign that
    // drawing can work.
    program_ = program;
    glUseProgram(program_);
    viewportUniform_ = glGetUniformLocation(program_, "viewport");
    // The sampler reads texture unit 0, the one flush activates. glUniform calls act on the
    // program in use, hence glUseProgram first.
    glUniform1i(glGetUniformLocation(program_, "picture"), 0);
    return true;
}

int WebGLDevice::pixelWidth() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(canvas_.c_str(), &w, &h);
    return w;
}

int WebGLDevice::pixelHeight() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(canvas_.c_str(), &w, &h);
    return h;
}

TextureId WebGLDevice::createTexture(const PixelImage& image) {
    if (!isOpen() || image.width <= 0 || image.height <= 0) return 0;
    makeCurrent();
    GLuint texture = uploadTexture(image.width, image.height, image.rgba.data(), image.platformPicture);
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        logError("cannot create a %dx%d texture: WebGL error 0x%x", image.width, image.height, error);
        glDeleteTextures(1, &texture);
        return 0;
    }
    textures_[++lastId_] = texture;
    return lastId_;
}

void WebGLDevice::destroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    // Pending triangles still refer to this texture by its GL name, so they are drawn before the
    // name is deleted.
    if (it->second == batchTexture_) flush();
    makeCurrent();
    glDeleteTextures(1, &it->second);
    textures_.erase(it);
}

void WebGLDevice::clear(Color4B color) {
    if (!isOpen()) return;
    flush();
    makeCurrent();
    glViewport(0, 0, pixelWidth(), pixelHeight());
    // glClear obeys the scissor, so it is switched off to reach the whole canvas; applyClip then
    // restores the clip in force.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    applyClip();
}

void WebGLDevice::drawTriangles(TextureId texture, const Vertex* vertices, int count) {
    if (!isOpen() || count < 3) return;
    // Texture 0 draws with the white pixel: multiplying by white leaves the vertex colours as they
    // are, and one shader serves both cases.
    GLuint glTexture = white_;
    if (texture != 0) {
        auto it = textures_.find(texture);
        if (it == textures_.end()) return;  // a texture of another device or destroyed
        glTexture = it->second;
    }
    // The flush must come before batchTexture_ changes, as it draws with the old value. Textures
    // A, A, B, A become three draws: the first two together, then B, then A.
    if (glTexture != batchTexture_) flush();
    batchTexture_ = glTexture;
    // An incomplete last triangle is dropped: a count of 7 adds 6 vertices. This keeps later
    // triangles in the batch aligned to groups of three.
    batch_.insert(batch_.end(), vertices, vertices + (count - count % 3));
}

// Const because readPixels needs it, which is why batch_ is mutable. An empty batch returns before
// any GL call, so it may also be called on a closed device.
void WebGLDevice::flush() const {
    if (batch_.empty()) return;
    makeCurrent();
    // The size is read anew for each batch, since the page may resize the canvas between frames.
    const int width = pixelWidth(), height = pixelHeight();
    glViewport(0, 0, width, height);
    glUseProgram(program_);
    glUniform2f(viewportUniform_, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kTexCoord);
    glEnableVertexAttribArray(kColor);
    // With a buffer bound to GL_ARRAY_BUFFER, the last argument is a byte offset into that buffer
    // and not an address.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
}

void WebGLDevice::pushClip(const Rect& devicePixels) {
    // Triangles batched so far belong to the old clip and must be drawn before the scissor
    // changes.
    flush();
    clips_.push_back(clips_.empty() ? devicePixels : devicePixels.intersection(clips_.back()));
    applyClip();
}

void WebGLDevice::popClip() {
    if (clips_.empty()) {
        logWarning("popClip without a clip in force");
        return;
    }
    flush();
    clips_.pop_back();
    applyClip();
}

void WebGLDevice::applyClip() {
    if (!isOpen()) return;
    makeCurrent();
    if (clips_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Both WebGL's scissor and device pixels count from the bottom left.
    const Rect& c = clips_.back();
    // The edges are rounded, not the size, so clips that share an edge meet without a gap or
    // overlap: 10.4 to 20.6 becomes 10 to 21, width 11, and a neighbour from 20.6 starts at 21.
    int x0 = static_cast<int>(std::lround(c.getMinX())), y0 = static_cast<int>(std::lround(c.getMinY()));
    int x1 = static_cast<int>(std::lround(c.getMaxX())), y1 = static_cast<int>(std::lround(c.getMaxY()));
    glEnable(GL_SCISSOR_TEST);
    // A negative size is a GL error that would leave the previous scissor in force; zero clips
    // everything away.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

PixelImage WebGLDevice::readPixels() const {
    PixelImage image;
    if (!isOpen()) return image;
    flush();
    makeCurrent();
    image.width = pixelWidth();
    image.height = pixelHeight();
    const size_t row = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> bottomUp(row * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    // GL delivers the bottom row first and the image wants the top row first: with a height of 3,
    // row 0 is copied from row 2.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&bottomUp[row * (image.height - 1 - y)], row, &image.rgba[row * y]);
    return image;
}

}  // namespace eng
