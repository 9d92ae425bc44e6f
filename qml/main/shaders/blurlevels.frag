#version 440

// The blurred copy: five levels of its pyramid, each sampled where this pixel falls, mixed by
// their weights (which add up to one).
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float weight1;
    float weight2;
    float weight3;
    float weight4;
    float weight5;
};

layout(binding = 1) uniform sampler2D level1;
layout(binding = 2) uniform sampler2D level2;
layout(binding = 3) uniform sampler2D level3;
layout(binding = 4) uniform sampler2D level4;
layout(binding = 5) uniform sampler2D level5;

void main()
{
    vec2 p = qt_TexCoord0;
    vec4 colour = texture(level1, p) * weight1 + texture(level2, p) * weight2
                + texture(level3, p) * weight3 + texture(level4, p) * weight4
                + texture(level5, p) * weight5;
    fragColor = colour * qt_Opacity;
}
