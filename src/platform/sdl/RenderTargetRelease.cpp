/*
 * Destroys a texture, and under SDL's "opengl" renderer first makes it the target, empties the
 * framebuffer's colour attachment and puts the former target back.
 */
#include "platform/sdl/RenderTargetRelease.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>

namespace engine {

void RenderTargetRelease::Destroy([[maybe_unused]] SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!texture) return;
#ifndef __EMSCRIPTEN__
    SDL_RendererInfo info;
    using AttachTexture = void(APIENTRY*)(GLenum, GLenum, GLenum, GLuint, GLint);
    if (SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "opengl") == 0) {
        auto attach = reinterpret_cast<AttachTexture>(SDL_GL_GetProcAddress("glFramebufferTexture2DEXT"));
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        // Bound as SDL binds it, then nothing attached in its place.
        if (attach && SDL_SetRenderTarget(renderer, texture) == 0) {
            // SDL batches its commands, so what it has queued goes to OpenGL before the direct
            // call below.
            SDL_RenderFlush(renderer);
            attach(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, 0, 0);
            // Going back to the texture itself would attach it again.
            SDL_SetRenderTarget(renderer, previous == texture ? nullptr : previous);
        }
    }
#endif
    SDL_DestroyTexture(texture);
}

}  // namespace engine
